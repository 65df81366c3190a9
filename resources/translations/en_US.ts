<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AutoClean_c</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No cleaner was found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect cleaner was detected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The piston did not move as commanded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The brew chamber drain is blocked.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The cleaner unit reported a system error.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The cleaner sensor does not answer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The cleaner sensor is out of range.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The cleaner unit was not detected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The machine did not respond: the water or the piston did not start.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interrupted: close the door and install the drip tray, then try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner was detected where none should be.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WAIT DOOR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WAIT DRIP TRAY</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO CLEANER     </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INVALID CLEANER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NOT DETECTED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SENSOR COMM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PUMP TIMEOUT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PISTON TIMEOUT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SENSOR RANGE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PUMP ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PISTON ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRAIN BLOCKED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INVALID            </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - PRE RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - INSERT TUBE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - PRIME</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - DRAIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - RECLAIM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - DOSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - REFILL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - FINISH RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - REMOVE TUBE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - SWIPER </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IN PROGRESS - SWIPER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CLEANING UP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO CLEANER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SYSTEM ERROR LOCKOUT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>STOPPING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INVALID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EMPTY</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chamber Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pickup Tube Prime(PreRinse)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pickup Tube Prime</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean Tank Drain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean Tank Reclaim(above counter)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chamber Dose</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Above Counter Refill(w/ Rinse)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Above Counter Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Prime</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Pull In Pickup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Engineer Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Dose</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Drain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Reclaim</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Sensor Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Chamber Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Exit Chamber Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Exit Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Exit Chamber/Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Periodic Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Push Out Pickup</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BeverageStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ControlBoard_c</name>
    <message>
        <source>Not Active</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting For Door Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting For Drip Tray Install</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Draining</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resetting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Torque Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pressure Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inlet connected and supply on</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inlet blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upper piston blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chiller blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chiller water blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot water bypass blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color sensor blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Direct hot water valve blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DataLogTable</name>
    <message>
        <source>Unit ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Type Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Filter</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DateTime_c</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DrinkMetrics_c</name>
    <message>
        <source>Small</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Carafe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> : Drink Summary Report for </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total # Drinks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Drink Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Coffee Recipe Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  50/50 (</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Category</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EventLogExport</name>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting the Event Log was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting the Event Log Failed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EventManager_c</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ReActivation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MachineEventOn</source>
        <translation>Machine Event On</translation>
    </message>
    <message>
        <source>MachineEventOff</source>
        <translation>Machine Event Off</translation>
    </message>
</context>
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HistoryLogTable</name>
    <message>
        <source>Active</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImportExport_c</name>
    <message>
        <source>Copying </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Missing </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Deleted(Unmodified(D) or Current(C/M) Files) </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Removing </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error Removing </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Video File:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MobileOrderDialog</name>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobile Device Order Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Make Selections and Enter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This Code on the Mobile Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your Drink Will Begin In:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>0 (Off), </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PasswordKeypad</name>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProductStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Product_c</name>
    <message>
        <source>Coffee</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Recipe_c</name>
    <message>
        <source>Coffee</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iced Coffee</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chai Latte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Chocolate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Carafe</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecipeController_c</name>
    <message>
        <source>Global</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StatisticsAdvanced</name>
    <message>
        <source>Not exported: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Today's Reports</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Yesterday's Reports</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export This Range Reports</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Today's Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Yesterday's Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Date Range Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Reports was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Reports Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Advanced Reports</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End:  </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Export In Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StatisticsResetButton</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TotalProductStatisticsContainer</name>
    <message>
        <source>Total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TotalStatisticsContainer</name>
    <message>
        <source>Coffee 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>WATER PUMP ERROR: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BREW ERROR: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SWIPER ERROR: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner low</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please have cleaner available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please refill cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean remaining</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleans remaining</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Invalid</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drain cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>additional clean(s) remaining</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INVALID CODE ENTERED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PLEASE TRY AGAIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Dispense Command</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> from </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan to Order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FACTORY MODE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobile Device Ordering Only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Code unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan this Code to Order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiActiveNotices</name>
    <message>
        <source>Active Notices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cause of Alert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suggested Action</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Active Notices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notice History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contact Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Contact Name Provided</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(000)000-0000</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>US</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>12 Hour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>24 Hour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Regional Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Language Selector</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clock Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <source>Event Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export DB Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_DEBUG</name>
    <message>
        <source>Group Requests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Asset Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Settings Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Status Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Statistics Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Alarms</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Event Snapshot Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Recipe Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Activations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Id</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DeActivate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Active Events:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bean Hopper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot And</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QUELMlink</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Energy Saver</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scheduler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dispense</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Clean</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DEBUG</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobile Order</source>
        <translation>Mobile Order</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset to Factory Defaults</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.</source>
        <translation>The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_GroundsBin</name>
    <message>
        <source>Grounds bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin Monitoring:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full At:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds in the bin now: %1 g</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Hopper</name>
    <message>
        <source>Bean hopper level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left Hopper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center Hopper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right Hopper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level Monitoring:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor: %1 (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <source>Please use the provided contact information should the machine require service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contact Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Asset Tag Number:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Training Link:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Date:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>[Select Date]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Install Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read only: these values can be changed from the technician access level.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not measured yet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 MB free of %2 MB (%3% used)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RAM:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Application storage:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data storage:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Temperature</name>
    <message>
        <source>Tank temperature</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Point:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready Below Set Point:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Lockout While Heating:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set point from %1 to %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Dispense</name>
    <message>
        <source>OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup lighting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lighting Combination:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_HotAndAmbientWater</name>
    <message>
        <source>Hot and ambient water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Water Push And Hold:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient Water Push And Hold:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>When on, water flows only while the button is held.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMainBrewing</name>
    <message>
        <source>An issue has been detected with the left grinder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An issue has been detected with the center grinder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An issue has been detected with the right grinder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bean hopper removed and brew interrupted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An issue has been detected with the piston.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An issue has been detected with the brew mechanism</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Stopped Due to Drip Tray Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine will Reset when Drip Tray is Installed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Stopped Due to Door Opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine will Reset when Door is Closed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection to the machine lost and brew interrupted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage canceled machine resetting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Interrupted Sorry for the Inconvenience...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grinding...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brewing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dispensing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Complete...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Complete... Cleaning up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preparing for Next Brew Cycle...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Done...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <source>Software Packaging Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Make sure a USB Drive is inserted and has free space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software Version: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Serial Number: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water Filter Due - Please replace filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Active Notices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Single Dispense</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Active)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exiting Factory Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Factory Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tessary</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software Package is Complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You Can Remove the USB Drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screen Deactivated</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter the free vend password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Free Vend Password</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <source>Notice History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Log</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiRecipeSetup_Main</name>
    <message>
        <source>Export Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shipped default recipes are missing or hold no recipe. The recipes were not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverages Offered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grind Weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dwell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name Line 1:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name Line 2:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blank Recipe Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a Recipe Name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate Recipe Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please choose another name for the Recipe.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe in Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This Recipe is being offered on the Beverages Offered screen and can not be deleted or disabled.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This is a default supplied recipe and can not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to delete and clear any statistics for Recipe: '</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Recipes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset the recipe library to the default recipes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There must be at least one active Recipe.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There must be at least one size available for each Recipe.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sizes:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leave Room</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <source>Cause of Alert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suggested Action</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Active Notices</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <source>Fetching Data...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export DB Log</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export DB Log</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Regional Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your Brand</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hide Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upgrade Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hide Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_BeverageCupCount</name>
    <message>
        <source>Small</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Carafe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset the current </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> statistics?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset all the current statistics?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_Export</name>
    <message>
        <source>Daily Totals Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Daily Totals Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Daily Totals Report failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Daily Totals Report was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hourly Beverage Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Hourly Beverage Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Hourly Beverage Report failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Hourly Beverage Report was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Database</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Beverage Database</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Beverage Database failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Beverage Database was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Comm Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Communication Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Comm Log Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Comm Log was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning DataBase</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Cleaning DataBase</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Cleaning Event Log Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Cleaning Event Log was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap a button to export statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB stick into the door</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_Machine</name>
    <message>
        <source> grams</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> gal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> L</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left Grinder Weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center Grinder Weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right Grinder Weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Cycles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water Usage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LIFETIME</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drink Count:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left Total Grind Weight:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center Total Grind Weight:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right Total Grind Weight:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Cycles:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water Usage:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Powered On Lifetime:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RECENT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Active Recipe Drink Count:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SINCE POWER CYCLE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uptime:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET RECENT STATISTICS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset the current </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> statistics?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not available yet</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_Main</name>
    <message>
        <source>Cup Count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Care and Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>These statistics are not available on this machine.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_Product</name>
    <message>
        <source>(lbs)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(kg)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Amount </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset the current </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> statistics?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset all the current product statistics?  This will also reset each beverage's individual current product total.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomizeUI_c</name>
    <message>
        <source>SELECT YOUR BEVERAGE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Best Result in the Cup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TOUCH TO BEGIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TOUCH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TOUCH OR SCAN</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Swiper</name>
    <message>
        <source>Select the style of swiper that is installed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Removable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nonremovable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Vending</name>
    <message>
        <source>Vending Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note:  Ensure the vending kit is installed before trying to enable this feature.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Once the kit is installed and this checkbox is enabled, the information below will auto populate if a successful connection to the vending card reader is established.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software Version:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manufacturer Code:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model Number:  </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EditStrip</name>
    <message>
        <source>Selected %1:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset To Defaults</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProductDelegate</name>
    <message>
        <source>[No Product Image]</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiEditProduct</name>
    <message>
        <source>Product Name Line 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Name Line 1:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Name Line 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Name Line 2:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Description Line 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Description:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Description Line 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Description Line 2:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product in Use by a Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>While the Product is being used by a Recipe the Product Type can not be changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Image...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Grinder Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Product Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a Product Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Roast Profile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>[No Product Image]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grinder Calibration</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiProductSetup_Main</name>
    <message>
        <source>Product Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bean Hoppers</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Where is the Coffee?)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiProductSetup_ProductLib</name>
    <message>
        <source>Reset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shipped default products or recipes are missing or empty. What they would replace was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter New Product Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Editing Product</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product in Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This Product is being used by a Recipe and can not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Product</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This is a default supplied product and can not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Product </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to delete Product: '</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Products</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset the products and the recipes to the shipped defaults?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FlickableHopperList</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[No Product Image]</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Hopper</translation>
    </message>
    <message>
        <source> Disabled</source>
        <translation> Disabled</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>uiEditProduct_GrinderCal</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Grinder Starting...</source>
        <translation>Grinder Starting...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Grinding...</translation>
    </message>
    <message>
        <source>Compressing Coffee...</source>
        <translation>Compressing Coffee...</translation>
    </message>
    <message>
        <source>Finishing Calibration</source>
        <translation>Finishing Calibration</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Please Wait...</translation>
    </message>
    <message>
        <source>Calibration Paused...</source>
        <translation>Calibration Paused...</translation>
    </message>
    <message>
        <source>Press 'Resume' to Continue</source>
        <translation>Press 'Resume' to Continue</translation>
    </message>
    <message>
        <source>1. Ensure there is a cup or catch container in place</source>
        <translation>1. Ensure there is a cup or catch container in place</translation>
    </message>
    <message>
        <source>    to catch the spent grounds from the brew chamber.</source>
        <translation>    to catch the spent grounds from the brew chamber.</translation>
    </message>
    <message>
        <source>2. Press Start and allow the unit to</source>
        <translation>2. Press Start and allow the unit to</translation>
    </message>
    <message>
        <source>    dispense.</source>
        <translation>    dispense.</translation>
    </message>
    <message>
        <source>3. When complete, measure and enter the</source>
        <translation>3. When complete, measure and enter the</translation>
    </message>
    <message>
        <source>    weight in the scratchpad.</source>
        <translation>    weight in the scratchpad.</translation>
    </message>
    <message>
        <source>4. Repeat 3 times.</source>
        <translation>4. Repeat 3 times.</translation>
    </message>
    <message>
        <source>5. Enter the Average Coffee Weight.</source>
        <translation>5. Enter the Average Coffee Weight.</translation>
    </message>
    <message>
        <source>    NOTE:  The calibration value for each grinder is unique.</source>
        <translation>    NOTE:  The calibration value for each grinder is unique.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Pressing Start Will Start Calibration!</source>
        <translation>Pressing Start Will Start Calibration!</translation>
    </message>
    <message>
        <source>Grinder Error</source>
        <translation>Grinder Error</translation>
    </message>
    <message>
        <source>See Active Notice(s) screen.</source>
        <translation>See Active Notice(s) screen.</translation>
    </message>
    <message>
        <source>Average Coffee Weight</source>
        <translation>Average Coffee Weight</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Calculated Grind Rate: ~</source>
        <translation>Calculated Grind Rate: ~</translation>
    </message>
    <message>
        <source>grams/second</source>
        <translation>grams/second</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Scratchpad</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>gm</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Apply to Left</source>
        <translation>Apply to Left</translation>
    </message>
    <message>
        <source>Apply to Center</source>
        <translation>Apply to Center</translation>
    </message>
    <message>
        <source>Apply to Right</source>
        <translation>Apply to Right</translation>
    </message>
    <message>
        <source>Apply To All</source>
        <translation>Apply To All</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Are you sure you want to cancel your changes?</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Hopper</name>
    <message>
        <source>Select Coffee For Each Hopper</source>
        <translation>Select Coffee For Each Hopper</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LEFT</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTER</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RIGHT</translation>
    </message>
    <message>
        <source>No Coffee Products Available</source>
        <translation>No Coffee Products Available</translation>
    </message>
    <message>
        <source>Please add some Coffee Products to the Product Library.</source>
        <translation>Please add some Coffee Products to the Product Library.</translation>
    </message>
</context>
<context>
    <name>uiMainOptions</name>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>PRESS START AGAIN</source>
        <translation>PRESS START AGAIN</translation>
    </message>
    <message>
        <source>This Size Is Unavailable</source>
        <translation>This Size Is Unavailable</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Please Wait...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Fill your cup with ice</source>
        <translation>Fill your cup with ice</translation>
    </message>
    <message>
        <source>Place cup below</source>
        <translation>Place cup below</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Leave Room</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>CHECKOUT</source>
        <translation>CHECKOUT</translation>
    </message>
    <message>
        <source>Charging card...</source>
        <translation>Charging card...</translation>
    </message>
    <message>
        <source>Pay using the card reader below</source>
        <translation>Pay using the card reader below</translation>
    </message>
    <message>
        <source>Menu represents cup size. Actual beverage volume varies based on product.</source>
        <translation>Menu represents cup size. Actual beverage volume varies based on product.</translation>
    </message>
    <message>
        <source>Auto Brew</source>
        <translation>Auto Brew</translation>
    </message>
    <message>
        <source>Time Between Brews</source>
        <translation>Time Between Brews</translation>
    </message>
    <message>
        <source>Auto Brew Interval</source>
        <translation>Auto Brew Interval</translation>
    </message>
    <message>
        <source>Welcome </source>
        <translation>Welcome </translation>
    </message>
    <message>
        <source>Please Place Cup Under Dispense Nozzle</source>
        <translation>Please Place Cup Under Dispense Nozzle</translation>
    </message>
    <message>
        <source>Your Drink will Begin in:</source>
        <translation>Your Drink will Begin in:</translation>
    </message>
    <message>
        <source>Please Enter this Code in the Mobile Device</source>
        <translation>Please Enter this Code in the Mobile Device</translation>
    </message>
</context>
<context>
    <name>RecipeItem</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMain</name>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hopper(s) Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Hoppers to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the Door to Continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Grounds Bin to Continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty and Clean Grounds Bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Installed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Did you Clean the Drip Tray?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the Drip Tray to Continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Communication Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power Cycle and if Error Persists, Call for Service.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Control Board Boot Software Present...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Control Board Boot Updater Software Present...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Control Board Test Software Present...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Control Board Not Connected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HVIO Control Board Not Connected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Initialization, Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upper Door Opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the Upper Door to Continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower Door Opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Lower Door to Continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hopper Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Left Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Center Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoppers Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left and Center Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Left and Center Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Right Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left and Right Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Left and Right Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center and Right Hopper Not Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Center and Right Hopper to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Hoppers Detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install All Hoppers to Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Push and Hold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keypad Navigation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiTraining_Main</name>
    <message>
        <source>Training</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiTraining_Viewer</name>
    <message>
        <source>Table of Contents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter Slide Show Timing in sec </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ContentChooser</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImageSelector</name>
    <message>
        <source>Tap an image to select:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoSelector</name>
    <message>
        <source>Select Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Video File - Remove Audio</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_BrewVideo</name>
    <message>
        <source>Select BrewVideo video...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Touch video to change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Touch to select video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Video Enable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_ContentNote</name>
    <message>
        <source>Content from a USB stick is not available in this software version.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_Main</name>
    <message>
        <source>Home Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot Required</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press OK to reboot the system.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your Brand</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainOptions</name>
    <message>
        <source>mL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>oz</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Cup Size Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Image...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Image Size: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Images and Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Images:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leave Room</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Recipe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainUI</name>
    <message>
        <source>Slogan:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Branding Logo...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Touch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NOTE: Image placement on background is not to scale</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Theme Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Full Size Recipe Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes: Set all to 1&apos;s for Black, 255&apos;s for White.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This theme color will be used on the &apos;Ending Sequence&apos; as well</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_RecipeGrid</name>
    <message>
        <source>Image Size: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(w) x </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(h)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left/Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_ScreenSaver</name>
    <message>
        <source>Prompt Text:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Screensaver video...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Touch video to change)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Touch button to customize the text)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Prompt Button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Timeout - Customer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (seconds)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Timeout - Setup</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_SecondaryUI</name>
    <message>
        <source>Slogan:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beverage Complete Preview...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Ending Sequence Banner...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Touch Image To Change Ending Sequence Banner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Above image displayed on energy saver and scheduler screens</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Ending Sequence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysMonitor_c</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PREPARING TO UPDATE</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiProgramPrompt</name>
    <message>
        <source>Software update available! </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration update available! </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software Update available! </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to update the system or ignore?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description Notes:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Release Notes:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System Update Started </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The system will now be resetting and performing the update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Follow on screen prompts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System is Up to date </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The system will return to normal operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System can not be updated because IO board is not connected.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiRestartScreen</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PLEASE BE PATIENT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IF THIS MESSAGE IS SHOWN FOR MORE THAN ONE MINUTE PLEASE POWER CYCLE THE MACHINE.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PLEASE POWER CYCLE THE MACHINE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>THE POWER SWITCH IS LOCATED BEHIND THE BREWER DOOR.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Components_MessageCenter</name>
    <message>
        <source>i</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BarcodePrinter_c</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can't Open Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cover Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paper Feed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Out Of Paper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low Paper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not received</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown Printer Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please scan this barcode at</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>checkout to pay for your beverage.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> : Barcode Printer Data Report for </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Barcode ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Information not set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Barcode Printer Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Info: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>[ID NOT SET]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Price: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Barcode Printer Data</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Barcode</name>
    <message>
        <source>Small Price:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium Price:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large Price:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extra Large Price:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Carafe Price:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unprintable Characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning, the following characters in the active Recipe names, Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Barcode ID data was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Barcode ID data Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Printed Fields</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning, the following characters in the Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Barcode ID not valid</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Barcode ID already in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a unique Barcode ID for each Recipe/Size combination</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Barcode Printer Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Printer Model:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware Version:  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Generate Barcode ID&apos;s </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Starting Barcode ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Clear Barcode ID&apos;s </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Set Print Fields </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Export Settings </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Print Settings </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Recipe Barcode ID&apos;s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This will clear all Recipe Barcode ID&apos;s and can not be undone once the Save button is activited. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Barcode Data to USB Drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The printer settings will be exported to a .csv file on the USB Stick.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print Barcode Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The printer settings will be sent to the printer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Price:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SetPrinterFields</name>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Price</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instructions Line 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instructions Line 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PowerMonitor_c</name>
    <message numerus="yes">
        <source> day(s), %n</source>
        <translation>
            <numerusform>day</numerusform>
            <numerusform>days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> hour(s), %n</source>
        <translation>
            <numerusform>hour</numerusform>
            <numerusform>hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minute(s), %n</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareLog_c</name>
    <message>
        <source>Care and Cleaning Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Date/Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counts(Lifetime): </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Lifetime):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event, Date, Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End of Report</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CareLogTable</name>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiStatistics_Cleaning</name>
    <message>
        <source>SUCCESS 
 
Exporting the Care and Cleaning Report was Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Care and Cleaning Report Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lifetime</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press to Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press to Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting the Care and Cleaning Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean Complete:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Interrupted:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Rinse Interrupted:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Required Lockout:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Clean Date/Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Usage:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinse Complete:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Rinse Date/Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecipeExportPanel</name>
    <message>
        <source>Export Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering Recipe Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Recipe Information to USB Stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export Recipe Failed to Prepare Recipe Data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make sure Recipe Exists and Try Again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export Recipe Failed to Write USB Stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting Recipe Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeImportPanel</name>
    <message>
        <source>Validating Recipe Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Recipe Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Import Recipe Failed to Read Recipe Data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Import Recipe Failed to validate recipe files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make sure recipe was created from a valid export from a machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Import Recipe Failed to add new recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Recipe Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Recipe Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes found on the USB stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To sell it, turn it on in Beverages Offered.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Main</name>
    <message>
        <source>Clean</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This page is not available on this machine.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Clean</name>
    <message>
        <source>Press Start to begin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Next to continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please have cleaning tube ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please have liquid cleaner available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last chance to have liquid cleaner available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace or refill under counter liquid cleaner.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Refill Finishing Up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the door to continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wipe off the pickup tube and place it inside the lower door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door to continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checking Liquid Cleaner Level...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Refill Error!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove the pickup tube from the inside of the door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert the pickup tube into a new container of cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove the pickup tube from the container of cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the door to continue or press Skip to finish the refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Next to continue or press Skip to finish the refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Refill Cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Done when finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Done to exit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine cleaning is complete!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray and swiper cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Weekly cleaning is due which requires swiper cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip tray cleaning is due</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please check your stock of cleaning supplies.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>To order call %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning tablets part number %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please have soft cloth, brush, and cleaning tablets ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press next when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door and press next when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove and clean grounds bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove, clean, and replace grounds bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber into the grounds bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber down the grounds chute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove drip tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lift chute up until it latches (clicks)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean the drip tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Re-install the drip tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hold the chute and press the tab on the side of the chute to release</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower chute through the drip tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the door when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower Door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Drip Tray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Grounds Bin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Container invalid</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Container empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to continue cleaning cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the drip tray to continue cleaning cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Liquid Cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel and drain the liquid cleaner container.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place a single cleaning tablet in the drop tube</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ensure the tablet is completely pushed through the rubber seal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Begin Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Cleaning is Complete!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner System Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Number of days with a failure exceeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Lockout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Drain to run the drain process</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Refill if you have a bottle of cleaner available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>or press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Continue to finish cleaning cycle or Cancel to stop.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the grounds bin to continue cleaning cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door to continue cleaning cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resetting...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Swiper</name>
    <message>
        <source>Swiper Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press start to begin swiper cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press next when complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper cleaning Complete!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Done to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to continue swiper cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the drip tray to continue swiper cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ERROR!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resetting...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to perform Cleaning:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Machine Is Not Ready</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CleanTabContents</name>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UNDEFINED BUTTON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning in Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing in Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HOT WATER WILL DISPENSE WHEN FLASHING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remaining time: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last cleaning time: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do not open the door during the cleaning cycle!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fill Time Too Long error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to Perform Cleaning:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to Perform Rinsing:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CleaningWarningLabel</name>
    <message>
        <source>CAUTION</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HOT WATER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>can cause severe burns</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CleaningAutoStartCountdown</name>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CLEANING WILL BEGIN IN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NOTE:  Cancelling Auto Start will disable auto start for the this cleaning.  Cleaning will need to be started manually or the machine will be in cleaning lockout.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CleanAutoStartConfirm</name>
    <message>
        <source>HOT WATER WILL DISPENSE DURING CLEANING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>With auto start cleaning enabled, hot water will dispense during cleaning when no attendant is present.  Proper caution should be considered to enable this feature at a time where customer presence is at a minimum.  An audio alert will sound and the screen will flash when dispensing hot liquid during cleaning.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I accept the responsibility of enabling this feature.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiReminders_Main</name>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preventative</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Values Modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiReminders_Clean</name>
    <message>
        <source>WARNING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto start feature will automatically begin cleaning at</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot water will dispense during cleaning.   For safety, audio alert is required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>To automatically clean the machine each day, enable auto start.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio Alert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Auto Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Hour of the Day</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Weekly Cleaning Day of the Week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current Time: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: The machine will be prevented from brewing if a cleaning is not completed within 2 hours after the &apos;Hour of the Day&apos; selected above.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiReminders_Rinse</name>
    <message>
        <source>Rinse Reminder Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drink Counts</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiReminders_Maintenance</name>
    <message>
        <source>Enable Reminder for PM Alert based on Cycles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cycles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Manufacturer recommendation - 15000)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Reminder for PM Alert based on Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maintenance Past Due</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maintenance Due Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cycles left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>days left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preventative maintenance reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you really want to reset the preventative maintenance reminder?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PM Alert Resets</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiReminders_WaterFilter</name>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Cups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Manufacturer recommendation - 32000)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water Filter Past Due</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water Filter Due Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cups left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>days left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Water filter reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you really want to reset the water filter reminder?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filter Alert Resets</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ReminderDuePage</name>
    <message>
        <source>Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maintenance Event History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Technician Access</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Rinse</name>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Rinse is Complete!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Continue to finish the rinse cycle or Cancel to stop.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to continue rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the drip tray to continue rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install the grounds bin to continue rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door to continue rinse cycle.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resetting...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AutoCleanStateMachineUI</name>
    <message>
        <source>STATUS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AutoCleanValveButton</name>
    <message>
        <source>ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LiquidCleanerContainer</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The procedure did not finish.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty internal container into the under counter container</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty internal container into a container</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>that can hold 2 liters of liquid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>that can hold a half gallon of liquid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reclaim Cleaner Container</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drain Cleaner Container</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refill Cleaner Container</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refill</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fill internal cleaner container.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reclaim</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty internal container down the drain.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Container Full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Container Empty!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Have cleaner available and press Start to begin.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Container Not Full!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner Container Not Empty!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pre-Rinsing in Progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pre-Rinsing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door and remove the pickup tube from the inside of the door.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the door and press Next when finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reclaiming Cleaner in Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reclaiming Cleaner...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing in Progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rinsing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open lower door, wipe off the pickup tube and replace it in the inside of the door.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the door when finished and press Next.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clean Up in Progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finishing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Process has been stopped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Continue to continue or press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close door to continue or press Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install drip tray to continue or press Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The refill bottle is empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The container is empty.  Insert the pickup tube into a new cleaner container.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Next to continue or press Done to exit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect cleaner detected.  Insert pickup tube into the correct cleaner container.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Next to continue or press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid cleaner detected in internal cleaner container.  It must be drained.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System Error!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to exit.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Refill</name>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to Perform Refill:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_AutoClean</name>
    <message>
        <source>Auto Clean</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Water Cleans</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brewer Dosage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Rinse Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ml/sec</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color Match</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_AutoClean</name>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service Exit </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Out of Chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Chamber</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Latched</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Remove</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsupported: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>oz</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Covered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uncovered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LIQUID CLEANER DRAIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Draining the liquid cleaner container will discard all cleaner down the drain.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Make sure you have additional cleaner on hand to refill the tank when finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to drain the liquid cleaner container?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHAMBER RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SENSOR RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRIME</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>REFILL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DOSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RECLAIM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CLEAR PICKUP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TUBE (IN)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PURGE PICKUP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TUBE (OUT)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRAIN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FINISH RINSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Position:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Status:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston Error:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Pressure:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Est. Tank Vol:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Volume message:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cycles:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Tank Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Inject</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaning Res Tank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleaner Pickup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tank Level Full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tank Level Low</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tank Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color Sensor</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_Main</name>
    <message>
        <source>Active Notices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notice History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liquid Cleaner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Clean</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heaters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltages</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_Heaters</name>
    <message>
        <source>Tank Heaters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Tank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preheat Tank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inlet Tank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heater On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heater Off</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiService_Voltages</name>
    <message>
        <source>Supply Voltages</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AC Current:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DC Current:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SupplyModePanel</name>
    <message>
        <source>Not fitted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supply Mode:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The supply switch was changed. Confirm the new supply mode to store it and clear the notice.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirm Supply Mode</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_Export</name>
    <message>
        <source>Configuration names have at most 20 characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please remove the following characters from the Configuration name as they are not supported: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsupported Configuration name characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting Current Settings to Configuration: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ScreenShots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Insert USB stick or select Local Storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter Configuration Name and </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press START to begin exporting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient space available to export, delete old local storage configurations to make room</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export ScreenShots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue or select Local Storage...</source>
        <translation>Please insert a USB memory stick in the door to continue or select Local Storage...</translation>
    </message>
    <message>
        <source>The &apos;Export Advanced&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC settings and data to a USB memory stick. </source>
        <translation>The &apos;Export Advanced&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC settings and data to a USB memory stick. </translation>
    </message>
    <message>
        <source>The &apos;Export Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC content to a USB memory stick. </source>
        <translation>The &apos;Export Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC content to a USB memory stick. </translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Recipe Files</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Product Files</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Machine Settings</translation>
    </message>
    <message>
        <source>Machine Calibrations</source>
        <translation>Machine Calibrations</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Machine Data</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>History Data</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Background Images</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Branding Logos</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Ending Sequence Banner</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Recipe Images</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Product Image</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Training Material</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Screensaver Videos</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Brew Videos</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ExportStatus</name>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file export status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File addition in progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files are being copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addition failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file addition status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Make sure USB Stick is not full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File addition complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File export complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are no files to export!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make another selection and try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file export status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  It is now safe to remove USB Stick</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exported Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DETAILS</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_Import</name>
    <message>
        <source>The machine&apos;s content was restored as it was before the import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The content could NOT be restored: press Cancel to try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing on the machine was changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Status of Configuration: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read Only Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The selected Configuration is protected and can not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Default Customer Configuration </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to permanently delete Configuration '</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note that a Factory Reset will result in the machine using QUELM factory defaults since no 'Default Customer Configuration' will be available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A USB stick with the original 'Default Customer Configuration' will be required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Imported Configuration: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient space available to import, delete old local storage configurations to make room</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Machine Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Branding Logos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Training Material</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The 'Import Advanced' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC settings and data from a preloaded, authorized USB memory stick. </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The 'Import Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC content from a preloaded, authorized USB memory stick. </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImportStatus</name>
    <message>
        <source>The import stopped: the configuration could not be imported whole</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The changes were NOT reverted: the restore point could not be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Press OK to keep the imported configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Or import another configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make sure there is a proper file on the USB Stick and it comes from a reliable source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are no files to import!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make sure proper files are on USB Stick</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file import status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select 'DETAILS' for import status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The restore point could not be written, nothing was changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make sure there is free space in local storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Retry the import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add in progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IMPORT IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File is being validated</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files are being validated and copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Content validation failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Make sure proper files are on the USB Stick</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>4.  Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Content failed authentication check!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>COMPLETE!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File not added, it seems to be missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File import complete, but some files are missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file import status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File addition complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  It is now safe to remove the USB Stick.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import complete, but some files are missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import complete, but some files failed to import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select 'DETAILS' for import status.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File addition in progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files are being copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press OK to Accept Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Cancel to Revert Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Added and Imported</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Imported Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Missing Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DETAILS</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImportItems</name>
    <message>
        <source>Items to Import</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ResetStatus</name>
    <message>
        <source>RESET IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files are being checked and removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files did not remove</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Reset complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Select &apos;DETAILS&apos; for file Reset status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Press reboot when finished resetting items</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleted Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unchanged Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DETAILS</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_Reset</name>
    <message>
        <source>Background Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Branding Logos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Training Material</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ScreenShots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Recipe Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Product Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Machine Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Calibrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Machine Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset History Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Content Reset/Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you really want to delete any modified files in this category(</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default files and currently active files will not be removed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Reset Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The &apos;Reset Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to Reset/Delete SPECIFIC custom content that has been added to the machine.  Pressing ANY active button will immediately Reset/Delete the content.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiCustomizeUI_AddContent</name>
    <message>
        <source>Main Background Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main Background Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending Sequence Background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending Sequence Background Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Branding Logos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Branding Logo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipe File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Product File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Training Material</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brew Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Having trouble detecting the USB memory stick.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please power cycle the machine and try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB memory stick to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add In Progress...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select specific content to &apos;Add&apos;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert a USB memory stick into the door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&apos;Add&apos; should ONLY be used to install new content (i.e. images, etc) onto the machine from a USB memory stick.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&apos;Add&apos; also authorizes the content for a direct import to another machine using the &apos;Import&apos; feature.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adding</source>
        <translation>Adding</translation>
    </message>
</context>
<context>
    <name>BrowserPopUp</name>
    <message>
        <source>Please insert a USB stick to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The display will automatically show the contents of the USB stick when found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select image to create:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select video to create:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select training to create:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select file to create:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File addition in progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAILURE!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addition failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3.  Select &apos;DETAILS&apos; for file addition status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DO NOT REMOVE USB STICK ON THIS SCREEN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error:  Root directory does not exist!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error: Invalid video, remove audio track from video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Make Selection to Preview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient space available to add selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Make Current</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DETAILS</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>uiMachineSettings_Remote</name>
    <message>
        <source>Mobile Order Enabled</source>
        <translation>Mobile Order Enabled</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Web Address</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Screen Ordering Lockout Enabled</source>
        <translation>Screen Ordering Lockout Enabled</translation>
    </message>
    <message>
        <source>Note:  Enable this feature if you want to only use a mobile app to order.  This will prevent any dispense selection from the machine screen unless single dispense is activated</source>
        <translation>Note:  Enable this feature if you want to only use a mobile app to order.  This will prevent any dispense selection from the machine screen unless single dispense is activated</translation>
    </message>
</context>
<context>
    <name>QuelmLink_c</name>
    <message>
        <source>Not Activated</source>
        <translation>Not Activated</translation>
    </message>
</context>
<context>
    <name>CategoryButtonsPanel</name>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_QuelmLink</name>
    <message>
        <source>Export Complete</source>
        <translation>Export Complete</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the QUELMLink Database was Successful</source>
        <translation>SUCCESS 
 
Exporting the QUELMLink Database was Successful</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the QUELMLink Database Failed</source>
        <translation>FAILURE! 
 
Exporting the QUELMLink Database Failed</translation>
    </message>
    <message>
        <source>Gateway Connected:  </source>
        <translation>Gateway Connected:  </translation>
    </message>
    <message>
        <source>Type:  </source>
        <translation>Type:  </translation>
    </message>
    <message>
        <source>Version:  </source>
        <translation>Version:  </translation>
    </message>
    <message>
        <source>Serial Number(WiFi):</source>
        <translation>Serial Number(WiFi):</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>Ethernet MAC:</translation>
    </message>
    <message>
        <source>Activation Date/Time:  </source>
        <translation>Activation Date/Time:  </translation>
    </message>
    <message>
        <source>Not Activated</source>
        <translation>Not Activated</translation>
    </message>
    <message>
        <source>Signal Strength:</source>
        <translation>Signal Strength:</translation>
    </message>
    <message>
        <source>Cloud Link:  </source>
        <translation>Cloud Link:  </translation>
    </message>
    <message>
        <source>File Upload:  </source>
        <translation>File Upload:  </translation>
    </message>
    <message>
        <source>File Download:  </source>
        <translation>File Download:  </translation>
    </message>
    <message>
        <source>Access Point:  </source>
        <translation>Access Point:  </translation>
    </message>
    <message>
        <source>ACTIVATION REQUIRED</source>
        <translation>ACTIVATION REQUIRED</translation>
    </message>
    <message>
        <source>Note:  Ensure the QUELMlink kit is installed before trying to activate this feature.
Once the kit is installed and the activation button below is pressed, the machine will be actively sending data to the QUELMlink webpage.</source>
        <translation>Note:  Ensure the QUELMlink kit is installed before trying to activate this feature.
Once the kit is installed and the activation button below is pressed, the machine will be actively sending data to the QUELMlink webpage.</translation>
    </message>
    <message>
        <source>Open and scan the QR code with the QUELMlink Mobile App.
It can be downloaded from the Apple® App or Google Play® store.</source>
        <translation>Open and scan the QR code with the QUELMlink Mobile App.
It can be downloaded from the Apple® App or Google Play® store.</translation>
    </message>
    <message>
        <source>Reboot Gateway</source>
        <translation>Reboot Gateway</translation>
    </message>
    <message>
        <source>Deactivate Wifi Setup</source>
        <translation>Deactivate Wifi Setup</translation>
    </message>
    <message>
        <source>Activate Wifi Setup</source>
        <translation>Activate Wifi Setup</translation>
    </message>
    <message>
        <source>Activate QUELMlink Communication</source>
        <translation>Activate QUELMlink Communication</translation>
    </message>
    <message>
        <source>Disable QUELMLink Logging</source>
        <translation>Disable QUELMLink Logging</translation>
    </message>
    <message>
        <source>Enable QUELMLink Logging</source>
        <translation>Enable QUELMLink Logging</translation>
    </message>
    <message>
        <source>Export QUELMLink Database</source>
        <translation>Export QUELMLink Database</translation>
    </message>
    <message>
        <source>Scan with mobile app to setup Wifi</source>
        <translation>Scan with mobile app to setup Wifi</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A software update is marked as available. It is installed at the scheduled update time, or at once from its notice.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The software update could not be marked as available.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
