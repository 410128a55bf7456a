/*
 * Reads the screen's measures from the device info class by Java method name. Nothing is cached,
 * so each call crosses into Java again; a caller that needs a value often should keep it.
 */
#include "Platform/AndroidInfo.h"

#include "Engine/java/Java.h"
#include "Platform/JavaClasses.h"

using namespace engine;
using namespace javaClasses;

int AndroidInfo::calculateDPI() {
    return java::call<int>(kDeviceInfo, "calculateDPIValue");
}

int AndroidInfo::screenSize() {
    return java::call<int>(kDeviceInfo, "calculateScreenLayout");
}

double AndroidInfo::screenSizeInches() {
    return java::call<double>(kDeviceInfo, "calculateScreenSizeInInches");
}

double AndroidInfo::getScreenHeight() {
    return java::call<double>(kDeviceInfo, "getScreenHeight");
}

double AndroidInfo::getScreenWidth() {
    return java::call<double>(kDeviceInfo, "getScreenWidth");
}
