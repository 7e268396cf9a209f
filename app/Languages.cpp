// The window in Czech, Slovak or English: every caption, readout and note it shows is made
// again from the table in the chosen language; the model, the traces, the pause and the
// measuring stay as they are.
#include "app/astabilni_obvod.h"

#include "app/Texts.h"

#include <string>

namespace app {

void TForm1::SetLanguage(TLanguage language) {
    language_ = language;
    languageUsed_ = true;
    SetCaption(std::string(Text(TTextId::WindowCaption)));
    // A paused run is still a run: its button says STOP.
    const bool run = Timer1->Enabled() || paused_;
    Panel2->SetCaption(std::string(Text(run ? TTextId::Stop : TTextId::Start)));
    Panel3->SetCaption(std::string(Text(TTextId::SlowMotion)));
    Label20->SetCaption(TauLn2Text(R2(), C2(), language_));
    Label31->SetCaption(TauLn2Text(R3(), C1(), language_));
    pausedNote_.SetCaption(std::string(Text(TTextId::PausedNote)));
    measureScale_->SetCaption(std::string(Text(TTextId::MeasureScale)));
    ShowMeasure();
    // An open menu is opened again where it is, with its entries in the new language.
    if (menu_.IsOpen()) OpenMenu(menu_.Left(), menu_.Top());
    EndEvent();
}

// The menu offers the languages where the platform remembers the choice, and once a language
// has been set (the headless driver's lang); otherwise it is the menu of pausing and measuring
// alone.
void TForm1::AddLanguageEntries(std::vector<ui::TContextMenu::TEntry>& entries) {
    if (!languageKeeper_ && !languageUsed_) return;
    constexpr TTextId names[] = {TTextId::LanguageCzech, TTextId::LanguageSlovak,
                                 TTextId::LanguageEnglish};
    for (const TLanguage language : Languages) {
        // Each language by its own name; the one shown now cannot be chosen again.
        entries.push_back({std::string(Text(names[static_cast<std::size_t>(language)])), "",
                           language != language_, [this, language] {
                               SetLanguage(language);
                               if (languageKeeper_) languageKeeper_(language);
                           }});
    }
}

} // namespace app
