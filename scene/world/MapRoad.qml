pragma Singleton
import QtQuick

// Where the stops lie on the road that the map's tiles are drawn with. Stop 0 is the first stage,
// stop n is stage 5n, and the one after stage 1000 is the portal.
QtObject {
    readonly property int tileHeight: 1500
    readonly property int tileCount: 11
    readonly property int stopsPerTile: 20
    readonly property int stagesPerStop: 5
    readonly property int portalStop: 201

    // The first tile has room for stop 0 too.
    readonly property var firstStops: spread(stopsPerTile + 1)
    readonly property var laterStops: spread(stopsPerTile)

    // `rise` runs from 0 at a tile's foot to 1 at its top.
    function roadAt(rise: real): point {
        return Qt.point(540 + 330 * Math.sin(4 * Math.PI * rise), tileHeight * (1 - rise))
    }

    // Equally far apart along the road, so that they do not bunch at the bends.
    function spread(count: int): var {
        const steps = 200
        const walked = [0]
        for (let step = 1; step <= steps; ++step) {
            const stride = Math.hypot(roadAt(step / steps).x - roadAt((step - 1) / steps).x, tileHeight / steps)
            walked.push(walked[step - 1] + stride)
        }
        const stops = []
        for (let step = 0; stops.length < count; ++step) {
            if (walked[step] >= walked[steps] * (stops.length + 0.9) / count)
                stops.push(roadAt(step / steps))
        }
        return stops
    }

    function stageOf(stop: int): int {
        return Math.max(1, stop * stagesPerStop)
    }

    function topOf(tile: int): int {
        return (tileCount - 1 - tile) * tileHeight
    }

    // From the top left of the whole map.
    function placeOf(stop: int): point {
        const tile = Math.max(0, Math.ceil(stop / stopsPerTile) - 1)
        const place = stop === portalStop ? Qt.point(540, 750)
                    : tile === 0 ? firstStops[stop] : laterStops[(stop - 1) % stopsPerTile]
        return Qt.point(Math.round(place.x), topOf(tile) + Math.round(place.y))
    }

    function markerNames(prefix: string, firstStop: int): var {
        const names = []
        for (let stop = firstStop; stop < portalStop; ++stop)
            names.push(prefix + stageOf(stop))
        return names.concat(prefix + "Infinity")
    }
}
