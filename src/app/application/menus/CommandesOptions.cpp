// The handlers of the Options, Assistance, help and developer menus that are not plain
// delegations; the parameter pages of the Options items; the language ticks.
#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesPlacement.h"
#include "app/application/InfosBrevanor.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Verification.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

namespace {

// Carries out the Options commands that need more than one call, such as the base's protection
// password, the interface language and the default template letters. Parameter items work in two
// stages: LierMenuParametres writes the tag of each known page into the menu model, and a later
// click looks that tag up again in TRepertoireParametres to find the group and tab to open. The
// directory therefore has to be filled before the menu is bound. Language ticks are set from the
// locale code read in the loaded resources. CommandesOptions hands the handler table to
// DeclarerCommandesPlacement, which registers it.
constexpr TChaineDeRessource RS_MisesAJourParPaquets{"FicMenus_RS_MisesAJourParPaquets", "Les mises à jour de Brevanor sont installées par le gestionnaire de paquets du système : aucune mise à jour n'est téléchargée par le programme."};
constexpr TChaineDeRessource RS_AdresseFAQInvalide{"FicMenus_RS_AdresseFAQInvalide", "L'adresse des questions et réponses n'est pas une adresse https valide : %s"};
constexpr TChaineDeRessource RS_NaviguerLettresTypes{"FicMenus_RS_NaviguerLettresTypes", "Vous devez naviguer vers l'affichage d'édition des lettres types"};
constexpr TChaineDeRessource RS_LancementImpossible{"FicMenus_RS_LancementImpossible", "Lancement de la commande impossible"};

// The pages of the parameter items: item, group, tab (empty: the item names the group).
struct TPageItemParametres {
  const char* Item;
  const char* Groupe;
  const char* Onglet;
};

// Several items may name the same page: CmdHoraires and CmdHorairesImpression both lead to
// ETAB/HORAIRES, and optionsParametre tells them apart by the item's name. The keys must match
// those given to AjouterGroupe and AjouterOnglet exactly.
constexpr TPageItemParametres optionsPages[] = {
    {"CmdParamEtablissement", "ETAB", ""},
    {"CmdIdentiteEtablissement", "ETAB", "IDENT"},
    {"CmdLogoEtab", "ETAB", "ENTETE"},
    {"CmdHoraires", "ETAB", "HORAIRES"},
    {"CmdHorairesImpression", "ETAB", "HORAIRES"},
    {"CmdMiJournee", "ETAB", "MIJOURNEE"},
    {"CmdCalendrier", "ETAB", "ANNEESCO"},
    {"CmdPeriodes", "ETAB", "PERIODES"},
    {"CmdDemipension", "ETAB", "DEMIPENSION"},
    {"CmdInterclasses", "ETAB", "RECRE"},
    {"CmdSitesdistants", "ETAB", "SITE"},
    {"Paramtresgeneraux", "GEN", ""},
    {"CmdAlternances", "GEN", "ALT"},
    {"CmdPonderations", "GEN", "POND"},
    {"CmdDisciplines", "GEN", "DISC"},
    {"CmdNiveaux", "GEN", "NIV"},
    {"CmdModalites", "GEN", "MODALITE"},
    {"CmdAbsence", "GEN", "MOTABS"},
    {"CmdLibellesCours", "GEN", "LIBCOURS"},
    {"CmdPreferences", "PREF", ""},
    {"CmdGenerales", "PREF", "PAGEGEN"},
    {"CmdSauvegardeEtArchivage", "PREF", "SAUVARCH"},
    {"CmdPublicationHTML", "PREF", "HTML"},
    {"CmdRessources", "PREF", "PAGERESS"},
    {"CmdPreferenceCouleurs", "PREF", "COULEURS"},
    {"CmdPlacement", "PLAC", ""},
    {"CmdPlacementCoursManuel", "PLAC", "PLACCOURSMAN"},
    {"CmdPlacementCoursAuto", "PLAC", "PLACCOURSAUTO"},
    {"CmdPlacementRencontre", "PLAC", "PLACRENC"},
    {"CmdPlacementOptimZOK", "PLAC", "OPTIMZOK"},
    {"CmdOptionFamilles", "FAM", ""},
    {"Matires1", "FAM", "FAMMAT"},
    {"Professeurs1", "FAM", "FAMPROF"},
    {"Classes1", "FAM", "FAMCLASSE"},
    {"Eleve1", "FAM", "FAMELEVE"},
};

void optionsParametre(IContexteCommandes& x, const TElementMenu& e) {
  const TRepertoireParametres* repertoire = x.RepertoireParametres();
  if (repertoire == nullptr) return;
  const std::optional<TRepertoireParametres::TPage> page = repertoire->Page(e.Tag);
  if (!page) return;  // an item left without a page does nothing
  std::optional<bool> horairesImpression;
  // The flag has three states: false for CmdHoraires, true for another item opening the same tab,
  // and no value for every other page.
  if (page->Groupe == "ETAB" && page->Onglet == "HORAIRES") horairesImpression = e.Nom != "CmdHoraires";
  (void)x.Commandes().Parametres->ModifierParametre(TCommandeMenu{e}, page->Groupe, page->Onglet, horairesImpression);
}

// The typed texts wiped when the command ends.
struct TSaisieEffacee {
  // Runs on every way out of the command, a wrong old password included. The characters are
  // overwritten before clear(), because clear() alone only sets the length to zero and leaves the
  // text in the buffer.
  ~TSaisieEffacee() {
    if (!Saisie) return;
    for (std::string* t : {&Saisie->Ancien, &Saisie->Nouveau}) {
      std::fill(t->begin(), t->end(), '\0');
      t->clear();
    }
  }
  // A reference, so that the caller's own strings are wiped and not a copy. The optional must be
  // declared before this object in order to outlive it.
  std::optional<ICommandesUtilisateurs::TSaisieMotDePasse>& Saisie;
};

void optionsProteger(IContexteCommandes& x, const TElementMenu& e) {
  ICommandesUtilisateurs& utilisateurs = *x.Commandes().Utilisateurs;
  if (!utilisateurs.AvecBaseUtilisateur()) return;
  // Mode 2 means a password is already set and the old one has to be checked; mode 1 sets a first
  // password.
  const std::int32_t mode = utilisateurs.BaseProtegee() ? 2 : 1;
  std::optional<ICommandesUtilisateurs::TSaisieMotDePasse> saisie = utilisateurs.SaisirMotDePasse(TCommandeMenu{e, mode}, mode);
  const TSaisieEffacee effacee{saisie};
  if (!saisie) return;
  if (mode == 2) {
    const std::string hachage = utilisateurs.HachageMotDePasseProtection();
    // When no hash is stored there is nothing to compare with, so the old text is not checked. A
    // mismatch leaves before the new password is hashed, and the stored hash stays as it was.
    if (!hachage.empty() && !platform::VerifierMotDePasse(hachage, saisie->Ancien)) {
      x.Afficher(TexteTraduit("FicMenusProtectionMotDePasseIncorrect"), TexteTraduit("FicMenusProtectionDeLaBaseTitre"));
      return;
    }
  }
  // Only the salted hash is kept; an empty password is the no-password state.
  const std::string hachage = saisie->Nouveau.empty() ? std::string() : platform::HacherMotDePasse(saisie->Nouveau);
  // The protection display is refreshed only when the change was accepted; on false nothing
  // follows.
  if (utilisateurs.ChangerMotDePasseProtection(TCommandeMenu{e, mode}, hachage)) utilisateurs.ActualiserProtectionBase();
}

void optionsDeproteger(IContexteCommandes& x, const TElementMenu& e) {
  ICommandesUtilisateurs& utilisateurs = *x.Commandes().Utilisateurs;
  if (!utilisateurs.AvecBaseUtilisateur()) return;
  // Any answer other than Oui, a closed or cancelled question included, leaves the protection in
  // place. The empty hash passed below is the same no-password state that optionsProteger stores
  // for an empty new password.
  if (x.Demander(TexteTraduit("FicMenusProtectionDeLaBaseDeprotegerQuestion"), TexteTraduit("FicMenusProtectionDeLaBaseTitre")) !=
      TReponseQuestion::Oui)
    return;
  if (utilisateurs.ChangerMotDePasseProtection(TCommandeMenu{e}, std::string())) utilisateurs.ActualiserProtectionBase();
}

void optionsVerificateur(IContexteCommandes& x, const TElementMenu&) {
  TNetBaseZoK* base = x.Base();
  if (base == nullptr) return;
  if (TCustomVerifiable* verifiable = base->Verifiables())
    verifiable->SetVerificationActive(!verifiable->GetVerificationActive());
}

void optionsLangue(IContexteCommandes& x, const TElementMenu& e) {
  // The sign is tested first because the Tag is signed and the locale is not: -1 would otherwise
  // be cast to 4294967295 and asked for as a language.
  if (e.Tag <= 0 || !x.ChangerLangue(static_cast<std::uint32_t>(e.Tag))) {
    x.Afficher(TexteTraduit("FicMenusEchecChangementDeLangue"));
    return;
  }
  // The tick follows the code read back from the resources, not the clicked Tag, so the menu shows
  // the language that is really loaded.
  if (TModeleMenus* modele = x.ModeleMenus()) CocherLangue(*modele, x.CodeLangueRessources());
}

void optionsLettresTypesModifiables(IContexteCommandes& x, const TElementMenu& e) {
  // Worked out before the model is touched: the item changed below may be the very object e refers
  // to, and reading e.Checked afterwards could give the new state.
  const bool modifiables = !e.Checked;
  if (TModeleMenus* modele = x.ModeleMenus())
    if (TElementMenu* item = modele->Element(e.Nom)) item->Checked = modifiables;
  x.Commandes().Lettres->DefinirLettresTypesModifiables(modifiables);
}

void optionsCreerLettresTypes(IContexteCommandes& x, const TElementMenu& e) {
  // The command works only from the display for editing template letters; elsewhere the user is
  // told to go there and no letter is created.
  if (!x.EstAffichageCourant("COUR", "LETSMSTYPE", "LET")) {
    x.Afficher(TexteRessource(RS_NaviguerLettresTypes), TexteRessource(RS_LancementImpossible));
    return;
  }
  (void)x.Commandes().Lettres->CreerLettresTypesManquantes(TCommandeMenu{e});
}

constexpr TCommandeNommee optionsHandlers[] = {
    {"CmdParametreClick", optionsParametre},
    {"CmdProtectionProtegerClick", optionsProteger},
    {"CmdProtectionDeprotegerClick", optionsDeproteger},
    {"CmdVerificateurDeBaseActifClick", optionsVerificateur},
    {"CmdUneLangueClick", optionsLangue},
    {"CmdAProposDeLaBaseClick", [](IContexteCommandes& x, const TElementMenu&) { x.AfficherAPropos(1); }},
    {"LettrestypespardefautmodifiablesClick", optionsLettresTypesModifiables},
    {"cmdCreationLettreTypeDefautManquanteClick", optionsCreerLettresTypes},
};

}  // namespace

void TRepertoireParametres::AjouterGroupe(std::string cle, std::int32_t tag) {
  // Both the key and the tag must be new, and a tag is unique across groups and tabs together
  // because Page looks up by tag alone. The test on TagGroupe is for presence, so a group stored
  // under tag 0 still counts as found.
  if (TagGroupe(cle) || Pages.contains(tag)) throw std::invalid_argument("Groupe de paramètres donné deux fois : " + cle);
  // An empty Onglet is what marks an entry as the group itself; TagGroupe and TagOnglet rely on
  // it.
  Pages.emplace(tag, TPage{std::move(cle), {}});
}

void TRepertoireParametres::AjouterOnglet(std::string_view groupe, std::string cle, std::int32_t tag) {
  // The group has to be added before its tabs. The same tab key may appear in two groups, since
  // the duplicate test below compares the pair.
  if (!TagGroupe(groupe)) throw std::invalid_argument("Groupe de paramètres inconnu : " + std::string(groupe));
  if (TagOnglet(groupe, cle) || Pages.contains(tag))
    throw std::invalid_argument("Onglet de paramètres donné deux fois : " + cle);
  Pages.emplace(tag, TPage{std::string(groupe), std::move(cle)});
}

std::optional<std::int32_t> TRepertoireParametres::TagGroupe(std::string_view groupe) const {
  for (const auto& [tag, page] : Pages)
    if (page.Onglet.empty() && page.Groupe == groupe) return tag;
  return std::nullopt;
}

std::optional<std::int32_t> TRepertoireParametres::TagOnglet(std::string_view groupe, std::string_view onglet) const {
  for (const auto& [tag, page] : Pages)
    if (!page.Onglet.empty() && page.Groupe == groupe && page.Onglet == onglet) return tag;
  return std::nullopt;
}

std::optional<TRepertoireParametres::TPage> TRepertoireParametres::Page(std::int32_t tag) const {
  const auto i = Pages.find(tag);
  if (i == Pages.end()) return std::nullopt;
  return i->second;
}

void LierMenuParametres(TModeleMenus& modele, const TRepertoireParametres& parametres) {
  for (const TPageItemParametres& ligne : optionsPages) {
    TElementMenu* item = modele.Element(ligne.Item);
    // A missing item or group leaves the Tag untouched, whereas a known group without the wanted
    // tab gets TagSansPageParametres. This test also makes the dereference of TagGroupe below
    // valid.
    if (item == nullptr || !parametres.TagGroupe(ligne.Groupe)) continue;  // no group: the Tag stays
    const std::string_view onglet = ligne.Onglet;
    // If ETAB were stored under 10 and its tab HORAIRES under 14, CmdParamEtablissement would get
    // 10 and CmdHoraires 14; a click on the latter then finds ETAB/HORAIRES through Page(14).
    item->Tag = onglet.empty() ? *parametres.TagGroupe(ligne.Groupe)
                               : parametres.TagOnglet(ligne.Groupe, onglet).value_or(TagSansPageParametres);
  }
}

void CocherLangue(TModeleMenus& modele, std::uint32_t locale) {
  const TElementMenu* langue = modele.Element("CmdLangue");
  if (langue == nullptr) return;
  for (const std::string& nom : langue->Enfants) {
    TElementMenu& item = modele.Item(nom);
    // Every child is rewritten, so the former tick goes as the new one comes. Locale 0, the answer
    // for an unknown language, ticks nothing because a Tag must be above 0.
    item.Checked = item.Tag > 0 && static_cast<std::uint32_t>(item.Tag) == locale;
  }
}

void PreparerMenuLangue(TModeleMenus& modele, bool changementPossible, std::uint32_t locale) {
  TElementMenu* langue = modele.Element("CmdLangue");
  if (langue == nullptr) return;
  langue->Visible = changementPossible;
  if (changementPossible) CocherLangue(modele, locale);
}

bool FichierEnLectureSeule(const std::filesystem::path& fichier) {
  std::error_code ec;
  const std::filesystem::file_status statut = std::filesystem::status(fichier, ec);
  // A status that cannot be read counts as not read-only, so a caller has to test by itself that
  // the file exists.
  if (ec) return false;
  // Only the owner's write bit counts: mode 0444 gives true, 0644 gives false, and 0464 gives true
  // although the group may write.
  return (statut.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

bool AdresseFAQSure(std::string_view adresse) {
  // Refused at once, since an empty result from the check below would compare equal to an empty
  // address.
  if (adresse.empty()) return false;
  TypeInfosBrevanor infos;
  infos.PageTelechargement = std::string(adresse);
  // The address is accepted only if the check gives it back character for character; one that
  // comes back altered is refused.
  return AdresseCommandeSMSSure(infos) == adresse;
}

bool TCommunicationMenus::OuvrirFAQ(const TCommandeMenu&) {
  const std::string adresse = Contexte.AdresseFAQ();
  if (!AdresseFAQSure(adresse)) {
    Contexte.Afficher(Formater(TexteRessource(RS_AdresseFAQInvalide), {adresse}));
    return false;
  }
  Contexte.OuvrirAdresse(adresse);
  return true;
}

bool TCommunicationMenus::TelechargerMiseAJour(const TCommandeMenu&) {
  Contexte.Afficher(TexteRessource(RS_MisesAJourParPaquets));
  return false;
}

bool IContexteCommandes::ChangerLangue(std::uint32_t locale) { return TChangementDeLangue::ChargerLangue(locale, nullptr); }

std::uint32_t CodeLangueModuleRessources() {
  std::string texte;
  const TTraducteur* traducteur = TraducteurInstalle();
  // Without a translator, a resource function or the locale text, the code is 0, which
  // CocherLangue takes as no language.
  if (traducteur == nullptr || traducteur->Ressource == nullptr || !traducteur->Ressource("WinParametre_RS_Locale", texte))
    return 0;
  std::uint32_t code = 0;
  const char* fin = texte.data() + texte.size();
  const auto [lu, erreur] = std::from_chars(texte.data(), fin, code);
  // The whole text must be one decimal number: "1036" gives 1036, while "1036x" stops before the
  // end and gives 0. Empty text and a number too large for 32 bits give 0 as well.
  return erreur == std::errc() && lu == fin ? code : 0;
}

std::uint32_t IContexteCommandes::CodeLangueRessources() const { return CodeLangueModuleRessources(); }

// The span points into a table of static duration, so the registered handlers may keep references
// to its rows.
std::span<const TCommandeNommee> CommandesOptions() { return optionsHandlers; }

}  // namespace brevanor
