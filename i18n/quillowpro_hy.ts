<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy" sourcelanguage="en">
<context>
    <name>HandOver</name>
    <message>
        <location filename="../app/HandOver.cpp" line="41"/>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro-ն արդեն աշխատում է, բայց չի արձագանքում։
Սպասեք, մինչև այն արձագանքի, կամ փակեք այն և նորից գործարկեք Quillow Pro-ն։</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- TWAIN driver is not installed (click button below to find one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation | Portrait / Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/UnitMain_Settings.cpp" line="57"/>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Ձեր որոշ կարգավորումներ հնարավոր չեղավ կարդալ, ուստի դրանք վերադարձվել են լռելյայն արժեքներին։
Կարգավորումների ֆայլը նախկին տեսքով պահպանվել է որպես՝
%1</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
