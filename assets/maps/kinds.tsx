<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.9" name="kinds" tilewidth="32" tileheight="32" tilecount="7" columns="7">
 <image source="kinds.svg" width="224" height="32"/>
</tileset>
