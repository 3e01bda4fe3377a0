/*
 * Builds the shared dialogs and the data pop-up, and keeps the spell checker and the editor's
 * language in step with the program's language. The constructor registers a listener with the
 * language-change service, loads the archive folders from the session values, then applies the
 * current language. A later language change comes back through that listener to AppliquerLangue,
 * which maps the code with ChoixLangues and reconfigures the checker. Checkers borrow their
 * Hunspell dictionary from a process-wide store and hand it back when reconfigured or destroyed.
 * The destructor unregisters the listener before freeing it.
 */
#include "app/windows/FicheGlobale.h"

#include <hunspell/hunspell.hxx>

#include <QColorDialog>
#include <QFileDialog>
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "core/services/ChangementDeLangue.h"
#include "kernel/Traduire.h"
#include "model/orders/PaysLogiciel.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

// Joins the data module to the changes of language: each applied change applies its
// languages again.
class TNotifiableLangueFiche : public TObjetInterfacable, public INotifiableChangementDeLangue {
  BV_CLASSE(TNotifiableLangueFiche)

 public:
  // Without a form the listener stays inert: Appliquer tests Fiche before using it.
  TNotifiableLangueFiche() = default;
  explicit TNotifiableLangueFiche(TFicheGlobale* fiche) : Fiche(fiche) {}
  bool Preparer(THandleModule) override { return true; }
  void Appliquer(THandleModule) override {
    if (Fiche != nullptr) Fiche->AppliquerLangue();
  }

 private:
  TFicheGlobale* Fiche = nullptr;  // not owned: the module frees this object
};

BV_DEFINIR_CLASSE(TNotifiableLangueFiche, TObjetInterfacable, INotifiableChangementDeLangue)

namespace {

// The translation of a key returned by value, so that it can be used inside an expression.
std::string ficheTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// The caller owns the dialog, which has no Qt parent. Qt's own dialog is asked for instead of the
// platform's, and an empty filter leaves Qt's default name filters in place.
std::unique_ptr<QFileDialog> ficheDialogue(bool enregistrer, const std::string& filtre, const std::string& extension) {
  auto d = std::make_unique<QFileDialog>();
  d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  const QStringList filtres = FiltresDialogue(filtre);
  if (!filtres.isEmpty()) d->setNameFilters(filtres);
  std::string suffixe = extension;
  // The extension may come with or without its dot: ".cfg" and "cfg" both give the suffix "cfg".
  if (!suffixe.empty() && suffixe.front() == '.') suffixe.erase(0, 1);
  d->setDefaultSuffix(QString::fromStdString(suffixe));
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------

TChoixLangues ChoixLangues(const std::string& codeLangue) {
  // Italian gives "IT", "SpellIt.cfg" and 13; Dutch gives "NL", "Spell.cfg" and 8; an unknown code
  // such as "en" falls to the French choice, "FR", "Spell.cfg" and 12.
  TChoixLangues c;
  c.LangueEditeur = codeLangue == "it" ? "IT" : (codeLangue == "nl" ? "NL" : "FR");
  if (codeLangue == "it") {
    c.ConfigurationCorrecteur = "SpellIt.cfg";
    c.LangueInterfaceCorrecteur = 13;
  } else if (codeLangue == "de") {
    // German sets no configuration, so the dictionary in use stays, while the editor's language is
    // still "FR" from the line above the tests.
    c.LangueInterfaceCorrecteur = 4;
  } else if (codeLangue == "nl") {
    c.ConfigurationCorrecteur = "Spell.cfg";
    c.LangueInterfaceCorrecteur = 8;
  } else {
    c.ConfigurationCorrecteur = "Spell.cfg";
    c.LangueInterfaceCorrecteur = 12;
  }
  return c;
}

std::string TCorrecteurOrthographe::DossierDictionnaires = "/usr/share/hunspell";

namespace {

// What identifies a dictionary as read: its two files' paths, modification times and sizes.
struct TEmpreinteDictionnaire {
  std::string Aff, Dic;
  std::filesystem::file_time_type DateAff, DateDic;
  std::uintmax_t TailleAff = 0, TailleDic = 0;
  // Compares the paths, times and sizes together: a difference in one of them makes the kept
  // dictionary stale.
  bool operator==(const TEmpreinteDictionnaire&) const = default;
};

// The fingerprint needs both files. The error_code overloads report a failure without throwing,
// and a file that vanishes between two of these calls gives nullopt, which Configurer turns into
// false.
std::optional<TEmpreinteDictionnaire> empreinteDictionnaire(const std::string& aff, const std::string& dic) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aff, ec) || !std::filesystem::is_regular_file(dic, ec)) return std::nullopt;
  TEmpreinteDictionnaire e{aff, dic, std::filesystem::last_write_time(aff, ec), {}, 0, 0};
  if (ec) return std::nullopt;
  e.DateDic = std::filesystem::last_write_time(dic, ec);
  if (ec) return std::nullopt;
  e.TailleAff = std::filesystem::file_size(aff, ec);
  if (ec) return std::nullopt;
  e.TailleDic = std::filesystem::file_size(dic, ec);
  if (ec) return std::nullopt;
  return e;
}

// The dictionaries read in this process: reading one costs far more than checking words, so a
// checker hands its dictionary back here when done and the next checker of the same files takes
// it again, unless the files changed since (their time or size), then they are read again. A
// dictionary in use by one checker is not shared: a second checker at the same time reads its own.
class TMagasinDictionnaires {
 public:
  // Made at the first call and shared by the checkers of the process; C++ guarantees that this
  // initialisation runs once even with several threads.
  static TMagasinDictionnaires& Instance() {
    static TMagasinDictionnaires magasin;
    return magasin;
  }

  // Hands over a dictionary for these files, a free one when its fingerprint still matches, else
  // one newly read. The caller owns it and gives it back through Rendre.
  std::unique_ptr<Hunspell> Prendre(const TEmpreinteDictionnaire& e) {
    std::unique_ptr<Hunspell> h;
    {
      const std::lock_guard<std::mutex> verrou(Verrou);
      auto it = Libres.find(e.Aff + '\n' + e.Dic);
      if (it != Libres.end() && it->second.first == e) h = std::move(it->second.second);
      // The entry goes in both cases: after a match its pointer has been moved out, and without a
      // match the dictionary is out of date and is freed here.
      if (it != Libres.end()) Libres.erase(it);
    }
    // Read outside the lock, so that a slow load does not hold up other checkers; the lock is
    // taken again just to note the loan.
    if (h == nullptr) h = std::make_unique<Hunspell>(e.Aff.c_str(), e.Dic.c_str());
    const std::lock_guard<std::mutex> verrou(Verrou);
    // The loan is noted under the object's address with the fingerprint it was read from, which
    // Rendre needs to file it again.
    Pretes.insert_or_assign(h.get(), e);
    return h;
  }

  void Rendre(std::unique_ptr<Hunspell> h) {
    if (h == nullptr) return;
    const std::lock_guard<std::mutex> verrou(Verrou);
    auto it = Pretes.find(h.get());
    // A dictionary that was not lent by Prendre is not kept: it is freed when the parameter goes
    // out of scope.
    if (it == Pretes.end()) return;
    // Copied before the erase, which would destroy the entry that the iterator points to.
    const TEmpreinteDictionnaire e = it->second;
    Pretes.erase(it);
    // When two checkers used the same files at once, the second one returned replaces the first in
    // the free list, so one free dictionary is kept for a pair of files.
    Libres.insert_or_assign(e.Aff + '\n' + e.Dic, std::make_pair(e, std::move(h)));
  }

 private:
  std::mutex Verrou;
  std::map<std::string, std::pair<TEmpreinteDictionnaire, std::unique_ptr<Hunspell>>> Libres;
  std::map<const Hunspell*, TEmpreinteDictionnaire> Pretes;
};

}  // namespace

TCorrecteurOrthographe::TCorrecteurOrthographe() = default;
// The dictionary outlives its checker: it goes back to the store for the next one. An empty
// pointer is ignored there.
TCorrecteurOrthographe::~TCorrecteurOrthographe() { TMagasinDictionnaires::Instance().Rendre(std::move(Correcteur)); }

std::string TCorrecteurOrthographe::DictionnaireDe(const std::string& configuration) {
  // The folder is ignored: "/opt/app/SpellIt.cfg" gives "it_IT", and any other file name,
  // "Spell.cfg" included, gives "fr_FR".
  return std::filesystem::path(configuration).filename() == "SpellIt.cfg" ? "it_IT" : "fr_FR";
}

bool TCorrecteurOrthographe::Configurer(const std::string& configuration) {
  Configuration = configuration;
  TMagasinDictionnaires& magasin = TMagasinDictionnaires::Instance();
  // Returned before the new one is asked for, so that configuring the same files again finds this
  // very dictionary free and does not read it a second time.
  magasin.Rendre(std::move(Correcteur));  // leaves Correcteur empty
  const std::filesystem::path base = std::filesystem::path(DossierDictionnaires) / DictionnaireDe(configuration);
  const std::optional<TEmpreinteDictionnaire> e = empreinteDictionnaire(base.string() + ".aff", base.string() + ".dic");
  // The new configuration name is already kept at this point, but the checker has no dictionary:
  // Verifier then accepts any word and Suggestions returns an empty list.
  if (!e) return false;
  Correcteur = magasin.Prendre(*e);
  // The program speaks UTF-8: a dictionary in another encoding is not used.
  if (Correcteur->get_dict_encoding() != "UTF-8") magasin.Rendre(std::move(Correcteur));
  return Correcteur != nullptr;
}

bool TCorrecteurOrthographe::Verifier(const std::string& mot) const {
  return Correcteur == nullptr || Correcteur->spell(mot);
}

std::vector<std::string> TCorrecteurOrthographe::Suggestions(const std::string& mot) const {
  return Correcteur != nullptr ? Correcteur->suggest(mot) : std::vector<std::string>{};
}

// ---------------------------------------------------------------------------

TFicheGlobale::TFicheGlobale(TContexteApplication* contexte, QObject* parent) : QObject(parent), Contexte(contexte) {
  // The listener holds a plain pointer to this module, which is why the destructor must withdraw
  // it.
  Notifiable = Creer<TNotifiableLangueFiche>(this);
  (void)TChangementDeLangue::AjouterNotifiable(Notifiable);  // new: never there before
  const std::string bases = ficheTraduit("EcranPriBases");
  FiltreBases = bases + " ZOK (*.ZoK)|*.ZoK|" + bases + " ZOK (*.Bak)|*.Bak|" + bases + " ZOK (*.Tmp)|*.Tmp|" + bases +
                " ZOK (*.Arch)|*.Arch";
  ExtensionBase = ficheTraduit("EcranPriDefautExtZoK");
  // The base dialogs share one filter and one extension; FiltreBases and ExtensionBase are kept
  // because ChoisirFichierBase builds the open dialog again from them.
  OpenZOK = ficheDialogue(false, FiltreBases, ExtensionBase);
  SaveZOK = ficheDialogue(true, FiltreBases, ExtensionBase);
  const std::string extensionCFG = ficheTraduit("EcranPriDefautExtCFG");
  OpenCFG = ficheDialogue(false, ficheTraduit("EcranPriFilterCFG"), extensionCFG);
  SaveCFG = ficheDialogue(true, ficheTraduit("EcranPriSFilterCFG"), extensionCFG);
  Couleurs = std::make_unique<QColorDialog>();
  Couleurs->setOption(QColorDialog::DontUseNativeDialog, true);
  MenuDonnees = std::make_unique<TBVSkinPopupMenu>();
  ChargerDossiersArchivage();
  // Applied once by hand, since the listener hears of later changes and not of the language
  // already in force.
  AppliquerLangue();
}

TFicheGlobale::~TFicheGlobale() {
  (void)TChangementDeLangue::SupprimerNotifiable(Notifiable);  // registered by the constructor
  // Freed after it has been withdrawn: in the other order the language service would still hold a
  // pointer to a destroyed object.
  Notifiable->Free();
}

void TFicheGlobale::SignalerModification() {
  // Without a context or a current base there is no session to open, and the call does nothing.
  TNetBase* base = Contexte != nullptr ? Contexte->BaseCourante() : nullptr;
  if (base != nullptr) base->OuvrirSession();
}

void TFicheGlobale::ChargerDossiersArchivage() {
  Dossiers.clear();
  std::int32_t n = 0;
  try {
    std::size_t fin = 0;
    const std::string texte = LireValeurSession("NombreRepertoiresArchives");
    n = std::stoi(texte, &fin);
    // The whole text must be a number: "12" is read as 12, while "12x" stops at position 2 of 3
    // and counts as 0. An empty text makes stoi throw and also ends as 0.
    if (fin != texte.size()) n = 0;
  } catch (const std::exception&) {
    n = 0;
  }
  // A count beyond what the list keeps names no more folders than it may hold.
  n = std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(NombreMaxDossiersArchivage));
  // The stored keys start at 1, from "RepArch1". Empty ones are skipped and duplicates dropped, so
  // the list may be shorter than the count read.
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string dossier = LireValeurSession("RepArch" + std::to_string(i));
    if (dossier.empty()) continue;
    // The insertion point found by lower_bound keeps the list sorted and shows a duplicate without
    // a second search.
    const auto it = std::lower_bound(Dossiers.begin(), Dossiers.end(), dossier);
    if (it == Dossiers.end() || *it != dossier) Dossiers.insert(it, dossier);
  }
}

void TFicheGlobale::AjouterUnDossierDArchivage(const std::string& dossier) {
  if (Dossiers.size() >= NombreMaxDossiersArchivage) return;
  const auto it = std::lower_bound(Dossiers.begin(), Dossiers.end(), dossier);
  if (it == Dossiers.end() || *it != dossier) Dossiers.insert(it, dossier);
  EcrireValeurSession("NombreRepertoiresArchives", std::to_string(Dossiers.size()));
  // The whole list is written again because an insertion in the middle shifts the numbers: adding
  // "/b" to "/a", "/c" moves "/c" from "RepArch2" to "RepArch3".
  for (std::size_t i = 0; i < Dossiers.size(); ++i) EcrireValeurSession("RepArch" + std::to_string(i + 1), Dossiers[i]);
}

bool TFicheGlobale::ChoisirFichierBase(std::string& nom) {
  // A dialog made anew, so that no name of a former run stays preset.
  OpenZOK = ficheDialogue(false, FiltreBases, ExtensionBase);
  QFileDialog& d = *OpenZOK;
  std::string preset = BaseMemorisee(1);
  std::error_code ec;
  // A remembered base that has since been moved or deleted is not proposed; the error_code form
  // keeps an unreachable folder from throwing.
  if (!preset.empty() && !std::filesystem::exists(preset, ec)) preset.clear();
  if (!d.nameFilters().isEmpty()) d.selectNameFilter(d.nameFilters().first());
  if (!preset.empty()) {
    d.setDirectory(QString::fromStdString(std::filesystem::path(preset).parent_path().string()));
    d.selectFile(QString::fromStdString(preset));
  }
  std::optional<QString> choisi;
  // When the hook is set it stands in for the modal run and receives the prepared dialog; an empty
  // optional from it means a cancelled choice.
  if (CrochetDialogueFichier) {
    choisi = CrochetDialogueFichier(d);
  } else if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
    choisi = d.selectedFiles().first();
  }
  // On a cancelled or empty choice the caller's name is left as it was.
  if (!choisi || choisi->isEmpty()) return false;
  nom = choisi->toStdString();
  return true;
}

void TFicheGlobale::AppliquerCouleursMenuDonnees(int indice) {
  TJeuxCouleurs jeu;
  // The menu keeps its colours when no skin source is set or when the source has no set for this
  // index.
  if (!JeuxCouleursSkin || !JeuxCouleursSkin(indice, jeu)) return;
  TBVSkinPopupMenu& m = *MenuDonnees;
  m.Degrade = false;
  m.Color = m.BarColor = m.SelectedBorderColor = jeu.Moyen1;
  m.SelectedColor = m.SeparatorColor = jeu.Foncee;
}

void TFicheGlobale::AppliquerLangue() { AppliquerLangueDeCode(CodeLangueLogiciel()); }

void TFicheGlobale::AppliquerLangueDeCode(const std::string& codeLangue) {
  const TChoixLangues choix = ChoixLangues(codeLangue);
  WPLanguageControl = choix.LangueEditeur;
  // With no configuration, as for "de", the checker keeps its dictionary and just its interface
  // language number below changes.
  if (choix.ConfigurationCorrecteur)
    (void)Correcteur.Configurer(TImplChangementDeLangue::RepertoireExecutable() + *choix.ConfigurationCorrecteur);
  Correcteur.LangueInterface = choix.LangueInterfaceCorrecteur;
}

}  // namespace brevanor
