pragma Singleton
import QtQuick

// Says what a clock text of the rules counts. Without it "01:25" reads as an hour and 25 minutes,
// where the rules mean a minute and 25 seconds.
QtObject {
    // The text with the unit of its first part: "01:25 min", "01:00:00 h", "01:02:03:04 d".
    function read(time: string): string {
        const unit = ["", "", "min", "h", "d"][time.split(":").length] ?? ""
        return unit === "" ? time : time + " " + unit
    }
}
