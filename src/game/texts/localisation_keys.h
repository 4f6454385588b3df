/*
 * Keeps the text keys in one list, which the struct expands twice: first into a named constant for
 * each entry, then into the array ALL. A key added as one KEY(group, member) entry therefore gets
 * its constant and its place in ALL together. The two keys without a dot are written by hand in
 * both places. The list is a single macro, so each of its lines but the last must end in a
 * backslash, and a `//` comment inside it would swallow the lines that follow. The macro is
 * undefined at the end, so other files see only the struct.
 */
#pragma once

// clang-format off
#define PARADE_LOCALISATION_KEYS(KEY) \
    KEY(Android, Okay) KEY(Android, StoragePermissionTitle) \
    KEY(Apple, CFBundleDisplayName) KEY(Apple, CFBundleName) KEY(Apple, NSCalendarsUsageDescription) \
    KEY(Apple, NSLocationAlwaysUsageDescription) KEY(Apple, NSLocationWhenInUseUsageDescription) \
    KEY(Apple, NSPhotoLibraryUsageDescription) \
    KEY(ChooseGenderScreen, Confirm) KEY(ChooseGenderScreen, Title) \
    KEY(ChooseGuiltyWidget, Arrest) KEY(ChooseGuiltyWidget, SwipeScroll) KEY(ChooseGuiltyWidget, Title) \
    KEY(Cosmetic, MissOut) \
    KEY(CrossPromotion, PlayNow) \
    KEY(DrawingWidget, Clear) KEY(DrawingWidget, Finished) KEY(DrawingWidget, NextButton) KEY(DrawingWidget, Skip) \
    KEY(Feedback, EmailBody) KEY(Feedback, EmailRecipient) KEY(Feedback, EmailSubject) \
    KEY(ForceUpgrade, Body) KEY(ForceUpgrade, Button) KEY(ForceUpgrade, Title) \
    KEY(GameScreen, Eraser) \
    KEY(GDPR, AndroidRevokeConsent) KEY(GDPR, AndroidRevokeConsentAlt) KEY(GDPR, Body) KEY(GDPR, BodyAlt) \
    KEY(GDPR, Footer) KEY(GDPR, IAgree) KEY(GDPR, IAgreeAlt) KEY(GDPR, IosRevokeConsent) \
    KEY(GDPR, IosRevokeConsentAlt) KEY(GDPR, LearnMoreTickBox) KEY(GDPR, Link) KEY(GDPR, NoThanks) KEY(GDPR, OK) \
    KEY(GDPR, OneTapConfirm) KEY(GDPR, OneTapDesc) KEY(GDPR, OneTapGDPRToggleDesc) KEY(GDPR, OneTapLearnMore) \
    KEY(GDPR, OneTapLearnMoreTitle) KEY(GDPR, OneTapLetsGoButton) KEY(GDPR, OneTapListItem1) \
    KEY(GDPR, OneTapListItem2) KEY(GDPR, OneTapListItem4) KEY(GDPR, OneTapListItem5) KEY(GDPR, OneTapMainBody1) \
    KEY(GDPR, OneTapMainBody2) KEY(GDPR, OneTapNotAgreeDesc) KEY(GDPR, OneTapPolicyToggleDesc) KEY(GDPR, OneTapTitle) \
    KEY(GDPR, PrivacyConfirm) KEY(GDPR, PrivacyTickBox) KEY(GDPR, SelectAcceptCheck) KEY(GDPR, Title) \
    KEY(GDPR, TitleAlt) \
    KEY(GDPROneTap, AreYouSureFixSettingsButton) KEY(GDPROneTap, AreYouSureStage1ChangeAnyTime) \
    KEY(GDPROneTap, AreYouSureStage1Desc) KEY(GDPROneTap, AreYouSureStage1ListItem1) \
    KEY(GDPROneTap, AreYouSureStage1ListItem2) KEY(GDPROneTap, AreYouSureStage1Title) \
    KEY(GDPROneTap, AreYouSureStage2ChangeAnyTime) KEY(GDPROneTap, AreYouSureStage2Desc) \
    KEY(GDPROneTap, AreYouSureStage2ListItem1) KEY(GDPROneTap, AreYouSureStage2ListItem2) \
    KEY(GDPROneTap, AreYouSureStage2Title) KEY(GDPROneTap, AreYouSureUnderstand) \
    KEY(GDPROneTap, InfoSettingsBackButton) KEY(GDPROneTap, InfoSettingsPrivacyPolicy) \
    KEY(GDPROneTap, InfoSettingsSaveButton) KEY(GDPROneTap, InfoSettingsTitle) KEY(GDPROneTap, InfoSettingsToggle) \
    KEY(GDPROneTap, PrivacySettingsButton) KEY(GDPROneTap, SupportButton) \
    KEY(GDPRReminder, PrivacyButton) KEY(GDPRReminder, Title) \
    KEY(Generic, Claim) KEY(Generic, CollectButton) KEY(Generic, Continue) KEY(Generic, DoubleButton) \
    KEY(Generic, GameName) KEY(Generic, Go) KEY(Generic, Level) KEY(Generic, LevelNumber) KEY(Generic, New) \
    KEY(Generic, NoThanks) KEY(Generic, Skip) KEY(Generic, Success) KEY(Generic, TapToContinue) \
    KEY(Generic, TripleButton) KEY(Generic, Unlock) \
    KEY(IDFA, Accept) KEY(IDFA, Description) KEY(IDFA, DontAllowButton) KEY(IDFA, NSUserTrackingUsageDescription) \
    KEY(IDFA, Title) \
    KEY(IDFASoft, Body) KEY(IDFASoft, Confirm) KEY(IDFASoft, Reject) KEY(IDFASoft, Title) \
    KEY(J01, Description) KEY(J01, Clue1) KEY(J01, Clue2) \
    KEY(J02, Description) KEY(J02, Clue1) KEY(J02, Clue2) \
    KEY(J03, Description) KEY(J03, Clue1) KEY(J03, Clue2) KEY(J03, Clue3) \
    KEY(J04, Description) KEY(J04, Clue1) KEY(J04, Clue2) \
    KEY(J05, Description) KEY(J05, Clue1) KEY(J05, Clue2) KEY(J05, Clue3) \
    KEY(J06, Description) KEY(J06, Clue1) KEY(J06, Clue2) KEY(J06, Clue3) \
    KEY(J07, Description) KEY(J07, Clue1) KEY(J07, Clue2) \
    KEY(J08, Description) KEY(J08, Clue1) KEY(J08, Clue2) KEY(J08, Clue3) \
    KEY(J09, Description) KEY(J09, Clue1) KEY(J09, Clue2) \
    KEY(J10, Description) KEY(J10, Clue1) KEY(J10, Clue2) KEY(J10, Clue3) \
    KEY(J11, Description) KEY(J11, Clue1) KEY(J11, Clue2) KEY(J11, Clue3) \
    KEY(J12, Description) KEY(J12, Clue1) KEY(J12, Clue2) KEY(J12, Clue3) \
    KEY(J13, Description) KEY(J13, Clue1) KEY(J13, Clue2) KEY(J13, Clue3) \
    KEY(J14, Description) KEY(J14, Clue1) KEY(J14, Clue2) KEY(J14, Clue3) \
    KEY(J15, Description) KEY(J15, Clue1) KEY(J15, Clue2) KEY(J15, Clue3) \
    KEY(J16, Description) KEY(J16, Clue1) KEY(J16, Clue2) KEY(J16, Clue3) \
    KEY(J17, Description) KEY(J17, Clue1) KEY(J17, Clue2) KEY(J17, Clue3) \
    KEY(J18, Description) KEY(J18, Clue1) KEY(J18, Clue2) KEY(J18, Clue3) \
    KEY(J19, Description) KEY(J19, Clue1) KEY(J19, Clue2) KEY(J19, Clue3) \
    KEY(J20, Description) KEY(J20, Clue1) KEY(J20, Clue2) KEY(J20, Clue3) KEY(J20, Clue4) \
    KEY(J21, Description) KEY(J21, Clue1) KEY(J21, Clue2) KEY(J21, Clue3) KEY(J21, Clue4) \
    KEY(J22, Description) KEY(J22, Clue1) KEY(J22, Clue2) KEY(J22, Clue3) KEY(J22, Clue4) \
    KEY(J23, Description) KEY(J23, Clue1) KEY(J23, Clue2) KEY(J23, Clue3) KEY(J23, Clue4) \
    KEY(J24, Description) KEY(J24, Clue1) KEY(J24, Clue2) KEY(J24, Clue3) KEY(J24, Clue4) \
    KEY(J25, Description) KEY(J25, Clue1) KEY(J25, Clue2) KEY(J25, Clue3) KEY(J25, Clue4) \
    KEY(J26, Description) KEY(J26, Clue1) KEY(J26, Clue2) KEY(J26, Clue3) \
    KEY(J27, Description) KEY(J27, Clue1) KEY(J27, Clue2) KEY(J27, Clue3) \
    KEY(J28, Description) KEY(J28, Clue1) KEY(J28, Clue2) KEY(J28, Clue3) KEY(J28, Clue4) \
    KEY(J29, Description) KEY(J29, Clue1) KEY(J29, Clue2) KEY(J29, Clue3) \
    KEY(J30, Description) KEY(J30, Clue1) KEY(J30, Clue2) KEY(J30, Clue3) \
    KEY(J31, Description) KEY(J31, Clue1) KEY(J31, Clue2) \
    KEY(JailScreen, Title) \
    KEY(LevelCompleteScreen, Complete) KEY(LevelCompleteScreen, Guilty) KEY(LevelCompleteScreen, PickAgain) \
    KEY(LevelCompleteScreen, Title) KEY(LevelCompleteScreen, Whoops) KEY(LevelCompleteScreen, Wrong) \
    KEY(LevelCompleteScreen, YouEarned) \
    KEY(LoadingScreen, Loading) \
    KEY(M01, Description) KEY(M01, Clue1) KEY(M01, Clue2) KEY(M01, Clue3) \
    KEY(M02, Description) KEY(M02, Clue1) KEY(M02, Clue2) KEY(M02, Clue3) \
    KEY(M03, Description) KEY(M03, Clue1) KEY(M03, Clue2) KEY(M03, Clue3) \
    KEY(M04, Description) KEY(M04, Clue1) KEY(M04, Clue2) \
    KEY(M05, Description) KEY(M05, Clue1) KEY(M05, Clue2) KEY(M05, Clue3) \
    KEY(M06, Description) KEY(M06, Clue1) KEY(M06, Clue2) KEY(M06, Clue3) \
    KEY(M07, Description) KEY(M07, Clue1) KEY(M07, Clue2) KEY(M07, Clue3) \
    KEY(M08, Description) KEY(M08, Clue1) KEY(M08, Clue2) KEY(M08, Clue3) \
    KEY(M09, Description) KEY(M09, Clue1) KEY(M09, Clue2) \
    KEY(M10, Description) KEY(M10, Clue1) KEY(M10, Clue2) KEY(M10, Clue3) KEY(M10, Clue4) \
    KEY(Parole, Good) KEY(Parole, Bad) KEY(Parole, Good0) KEY(Parole, Good1) KEY(Parole, Good2) KEY(Parole, Good3) \
    KEY(Parole, Good4) KEY(Parole, Good5) KEY(Parole, Good6) KEY(Parole, Good7) KEY(Parole, Good8) KEY(Parole, Good9) \
    KEY(Parole, Good10) KEY(Parole, Good11) KEY(Parole, Good12) KEY(Parole, Good13) KEY(Parole, Good14) \
    KEY(Parole, Good15) KEY(Parole, Good16) KEY(Parole, Good17) KEY(Parole, Good18) KEY(Parole, Good19) \
    KEY(Parole, Good20) KEY(Parole, Good21) KEY(Parole, Good22) KEY(Parole, Good23) KEY(Parole, Bad0) \
    KEY(Parole, Bad1) KEY(Parole, Bad2) KEY(Parole, Bad3) KEY(Parole, Bad4) KEY(Parole, Bad5) KEY(Parole, Bad6) \
    KEY(Parole, Bad7) KEY(Parole, Bad8) KEY(Parole, Bad9) KEY(Parole, Bad10) KEY(Parole, Bad11) KEY(Parole, Bad12) \
    KEY(Parole, Bad13) KEY(Parole, Bad14) KEY(Parole, Bad15) KEY(Parole, Bad16) KEY(Parole, Bad17) KEY(Parole, Bad18) \
    KEY(Parole, Bad19) KEY(Parole, Bad20) KEY(Parole, Bad21) KEY(Parole, Bad22) KEY(Parole, Bad23) \
    KEY(Parole, GoodWasGood) KEY(Parole, GoodWasBad) KEY(Parole, BadWasGood) KEY(Parole, BadWasBad) \
    KEY(ParoleScreen, Keep) KEY(ParoleScreen, Release) KEY(ParoleScreen, SubTitle) KEY(ParoleScreen, Title) \
    KEY(PickCaseWidget, SpecialCase) KEY(PickCaseWidget, Title) \
    KEY(PopupClearInterstitial, Title) \
    KEY(PopUpForceConnection, Okay) KEY(PopUpForceConnection, Title) \
    KEY(PopupNoConnection, NoAdToShow) KEY(PopupNoConnection, NoConnection) KEY(PopupNoConnection, Okay) \
    KEY(PopUpSettings, PrivacyPolicy) KEY(PopUpSettings, Title) \
    KEY(PopUpUpgradeOffice, Title) \
    KEY(ProgressReward, NotNow) KEY(ProgressReward, Title) \
    KEY(PushMessage, Title1) KEY(PushMessage, Title2) KEY(PushMessage, Title3) KEY(PushMessage, Title4) \
    KEY(PushMessage, Title5) KEY(PushMessage, Body1) KEY(PushMessage, Body2) KEY(PushMessage, Body3) \
    KEY(PushMessage, Body4) KEY(PushMessage, Body5) \
    KEY(RatingWidget, Feedback) KEY(RatingWidget, HighNoPrize) KEY(RatingWidget, HighPrize) KEY(RatingWidget, Low) \
    KEY(RatingWidget, PleaseRate) KEY(RatingWidget, Rate) KEY(RatingWidget, Title) \
    KEY(SettingsScreen, EmailBody) KEY(SettingsScreen, EmailRecipient) KEY(SettingsScreen, EmailSubject) \
    KEY(StartScreen, NextCase) KEY(StartScreen, Swap) KEY(StartScreen, TapToPlay) \
    KEY(Upgrade, OfficeBenefitFormat) KEY(Upgrade, OfficeCostFormat) KEY(Upgrade, OfficeEarnings)
// clang-format on

/// The keys that every language file must define, whatever its templates add: `Generic_Claim` is "Generic.Claim".
struct LocalisationKeys {
    // Written by hand because the list always puts a dot between group and member: KEY(Generic,
    // Unlocked) would give "Generic.Unlocked", which is a different key. It is also distinct from
    // Generic_Unlock in the list, whose text is "Generic.Unlock". A key declared by hand like this
    // must be named in ALL by hand as well. If that is forgotten, the constant still compiles and
    // can be used, but code that walks ALL does not meet the key.
    static constexpr const char* GenericUnlocked = "GenericUnlocked";
    // Also without a dot, and separate from the groups IDFA and IDFASoft in the list. The two
    // hand-written keys take places 0 and 1 of ALL, and the list follows in its own order, so
    // Android_Okay is at place 2. The length of ALL is counted from its entries, so no number
    // needs changing when a key is added. Code that stores a place in ALL rather than the key's
    // text would go astray when an entry is inserted before it.
    static constexpr const char* IDFAstrings = "IDFAstrings";

// Makes KEY(J01, Clue1) into a constant J01_Clue1 with the text "J01.Clue1": `##` joins the name,
// `#` quotes each part, and the compiler merges the three neighbouring literals. Both parts must
// therefore be fit for use in an identifier, without spaces, dots or hyphens. Arguments used with
// `#` and `##` are not expanded first, so a macro called OK in some other header does not alter
// KEY(GDPR, OK). The semicolon belongs to this macro, which is why the entries in the list stand
// side by side without separators.
#define PARADE_DECLARE_KEY(group, member) static constexpr const char* group##_##member = #group "." #member;
    // This must come before ALL, whose initialiser can only use members already declared. An entry
    // listed twice would declare the same member twice and fail to compile, so the list cannot put
    // a pair into ALL two times. Numbered keys do not all follow one pattern: clues count from 1
    // and a case has two to four of them, as J01 stops at Clue2 and J20 at Clue4, while the Parole
    // texts run from 0 to 23 for both Good and Bad. The OneTapListItem keys go from 2 to 4. Code
    // that builds such names from a number has to respect these ranges.
    PARADE_LOCALISATION_KEYS(PARADE_DECLARE_KEY)
#undef PARADE_DECLARE_KEY

#define PARADE_LIST_KEY(group, member) group##_##member,
    static constexpr const char* ALL[] = {GenericUnlocked, IDFAstrings, PARADE_LOCALISATION_KEYS(PARADE_LIST_KEY)};
#undef PARADE_LIST_KEY
};

#undef PARADE_LOCALISATION_KEYS
