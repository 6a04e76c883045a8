void main() {
    result = texture(source, spot) * colour;
}
