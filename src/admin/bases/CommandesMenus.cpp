/*
 * Decides which base commands of the menus are available and runs their sequences of steps.
 * Dialogs and base operations go through IServicesCommandesMenus, so what is kept here is the
 * order of the steps and the conditions that stop them. A command answers false as soon as a step
 * is refused, cancelled or fails, and the later steps are then not run. Rights come from
 * EtatCommandesDeLogin, are judged by CommandeDisponible, and are turned into a message for the
 * user by CommandePermise.
 */
#include "admin/bases/CommandesMenus.h"

#include <cmath>
#include <filesystem>

#include "admin/bases/CourrierAssistance.h"
#include "admin/users/BasesUtilisateurs.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "platform/Casse.h"

namespace brevanor {

namespace {

// A single ampersand in a menu text marks the shortcut letter, so "A & B" must become "A && B" to
// be displayed as written.
std::string commandesDoublerEt(std::string_view texte) {
  std::string r;
  for (const char c : texte) {
    r += c;
    if (c == '&') r += '&';
  }
  return r;
}

}  // namespace

// Without a loaded base the refusal is silent. With one, the message tells a command reserved to
// administrators from one that needs a login able to write.
bool CommandePermise(IServicesCommandesMenus& s, TCommandeMenuBase commande) {
  const TEtatCommandesMenu etat = s.Etat();
  if (CommandeDisponible(commande, etat)) return true;
  if (etat.BaseChargee)
    s.Message(TraduireOuCle(commande == TCommandeMenuBase::FusionnerAvec || commande == TCommandeMenuBase::AdministrerUtilisateurs
                                ? "FicMenusCommandeReserveeAdministrateur"
                                : "FicMenusCommandeRefuseeConsultation"));
  return false;
}

std::vector<TSousMenuEtablissement> SousMenusEtablissements(const std::vector<TEtablissementMenuBase>& etablissements,
                                                             const std::optional<std::string>& libelleTous) {
  std::vector<TSousMenuEtablissement> v;
  // With one establishment or none there is nothing to choose; ChoisirEtablissementCommande
  // applies the same limit and then takes the main one.
  if (etablissements.size() <= 1) return v;
  // The establishment's number becomes the tag that ChoisirEtablissementCommande later receives.
  for (const TEtablissementMenuBase& e : etablissements)
    v.push_back({commandesDoublerEt(e.NumeroNational + " " + e.Genre + " - " + e.Code), e.Numero});
  // This label is used as given: its ampersands are not doubled.
  if (libelleTous) v.push_back({*libelleTous, TagTousEtablissements});
  return v;
}

// An empty text gives no shortcut at all rather than a bare "Ctrl+".
std::string RaccourciCtrl(std::string_view texte) {
  return texte.empty() ? std::string() : "Ctrl+" + platform::PremierCaractereMajuscule(texte);
}
std::string RaccourciCtrlMaj(std::string_view texte) {
  return texte.empty() ? std::string() : "Ctrl+Shift+" + platform::PremierCaractereMajuscule(texte);
}

// The rights themselves, without any message. Merging and user administration need an
// administrator, imports and the KLUDA export a login that can write, and saving under another
// name only a loaded base.
bool CommandeDisponible(TCommandeMenuBase commande, const TEtatCommandesMenu& etat) {
  using C = TCommandeMenuBase;
  switch (commande) {
    case C::FusionnerAvec:
    case C::AdministrerUtilisateurs:
      return etat.BaseChargee && etat.AdministrateurBase;
    case C::ConvertirBase:
    case C::NouvelleBaseDepuisAncienne:
    case C::NouvelleBaseVide:
    case C::OuvrirBase:
    case C::RechercherBase:
    case C::LireArchive:
    case C::EnregistrerArchive:
    case C::EnvoyerBaseAssistance:
    case C::MiseAJour:
      return true;
    case C::ImporterAscii:
    case C::ImporterGEP:
    case C::ExporterKLUDA:
      return etat.BaseChargee && etat.Ecriture;
    case C::EnregistrerSous:
    case C::ExporterGEP:
    case C::VersionLueBase:
      return etat.BaseChargee;
  }
  // Reached only by a value that none of the cases names, which is refused.
  return false;
}

TEtatCommandesMenu EtatCommandesDeLogin(const TBasesUtilisateurs& bases, std::int32_t slot, bool baseChargee) {
  TEtatCommandesMenu etat;
  etat.BaseChargee = baseChargee;
  const TBaseUtilisateur* utilisateurs = bases.BaseUtilisateurParIndex(slot);
  const TLoginUtilisateur* login = utilisateurs != nullptr ? utilisateurs->Login() : nullptr;
  // Without a connected login the base still counts as loaded, but gives neither writing nor
  // administration.
  if (!baseChargee || login == nullptr || !login->EstConnecte()) return etat;
  etat.Ecriture = login->Etat() == EtatModification || login->Etat() == EtatIntermediaire;
  // Administration implies writing: an administrator whose login is in neither of the two states
  // above is refused the merge like any other user.
  etat.AdministrateurBase = etat.Ecriture && bases.EstAdministrateurDe(slot);
  return etat;
}

// Turns the tag of the clicked entry into an establishment number. On false the output keeps its
// former value.
bool ChoisirEtablissementCommande(IServicesCommandesMenus& s, std::int32_t tag, std::int32_t& etablissement) {
  // There is no submenu in this case, so the tag is ignored.
  if (s.Etablissements().size() <= 1) {
    etablissement = s.EtablissementPrincipal();
    return true;
  }
  if (tag == TagTousEtablissements) {
    // The entry for all establishments first merges them, and the command goes on with the one
    // that was kept. No value means that the merge did not take place.
    const std::optional<std::int32_t> garde = s.FusionnerEtablissements();
    if (!garde) return false;
    etablissement = *garde;
    s.AfficherMatieresAnnuelles();
    return true;
  }
  etablissement = tag;
  return true;
}

bool AvertirSpecificitesSTSWEB(IServicesCommandesMenus& s) {
  if (!s.SpecificitesSTSWEB()) return true;
  return s.Demander(TraduireOuCle("ficMenusConfirmationImportationElevesDeGEP1"),
                    TraduireOuCle("ficMenusSpecificitesSTSWEB"));
}

// The warning comes first, so that refusing it also avoids the merge of establishments that the
// choice may start.
bool CommandeImporterElevesGEP(IServicesCommandesMenus& s, std::int32_t tag, std::int32_t& etablissement) {
  return AvertirSpecificitesSTSWEB(s) && ChoisirEtablissementCommande(s, tag, etablissement);
}

bool CommandeArchiverBase(IServicesCommandesMenus& s) {
  s.SuspendreTachesAutomatiques(true);
  // The destructor resumes the automatic tasks on every way out, including an exception thrown by
  // the archiving.
  struct TReprise {
    IServicesCommandesMenus& S;
    ~TReprise() { S.SuspendreTachesAutomatiques(false); }
  } reprise{s};
  return s.ArchiverBase();
}

bool CommandeRecupererArchive(IServicesCommandesMenus& s) {
  std::string fichier;
  // An empty path counts as a failure even when the extraction answered true, since there would be
  // nothing to open.
  if (!s.DesarchiverBase(fichier) || fichier.empty()) return false;
  return s.OuvrirBase(fichier);
}

// Permission is asked after the opening because it concerns the login of the base just opened, not
// of the former one. Only the answer 1 from the options window leads on to saving under another
// name.
bool CommandeNouvelleBaseDepuisAncienne(IServicesCommandesMenus& s) {
  if (!s.ChoisirEtOuvrirBase(false)) return false;
  // The year changes the base opened: its login must write, as for an import.
  if (!CommandePermise(s, TCommandeMenuBase::ImporterAscii)) return false;
  if (s.EditerOptionsChangementAnnee() != 1) return false;
  return s.EnregistrerBaseSous();
}

bool CommandeNouvelleBaseVide(IServicesCommandesMenus& s) {
  // When the current base is not closed, the home page stays as it is.
  if (!s.FermerBaseCourante()) return false;
  s.CacherAccueil();
  s.AfficherParametresGrille();
  return true;
}

bool CommandeRechargerBase(IServicesCommandesMenus& s, std::int32_t rang) {
  const std::string chemin = s.BaseRecente(rang);
  // A rank without a path and a file that has disappeared lead to the same message.
  if (!chemin.empty() && s.FichierExiste(chemin)) return s.OuvrirBase(chemin);
  s.Message(TraduireOuCle("FicMenusBasePasAccessible"));
  return false;
}

bool CommandeImporterAscii(IServicesCommandesMenus& s, std::int32_t tag) {
  // An unknown tag is dropped before the rights are checked, so it brings up no message.
  if (tag != 1 && tag != 2) return false;
  if (!CommandePermise(s, TCommandeMenuBase::ImporterAscii)) return false;
  return s.ImporterEnColonnes(tag == 2);
}

// The tag is not the value passed on: 10 gives 5, while 3 and 4 both give 6. Any other tag stops
// here.
bool CommandeExporter(IServicesCommandesMenus& s, std::int32_t tag) {
  std::int32_t genre = 0;
  switch (tag) {
    case 1: genre = 1; break;
    case 3:
    case 4: genre = 6; break;
    case 10: genre = 5; break;
    default: return false;
  }
  return s.Exporter(genre, s.EtablissementPrincipal());
}

bool CommandeExporterKLUDA(IServicesCommandesMenus& s, std::int32_t tag) {
  if (tag < 0 || tag > 2) return false;
  if (!CommandePermise(s, TCommandeMenuBase::ExporterKLUDA)) return false;
  return s.ExporterKLUDA(tag);
}

bool CommandeExporterGEPAvecAssistant(IServicesCommandesMenus& s, std::int32_t tag) {
  std::int32_t etablissement = 0;
  if (!ChoisirEtablissementCommande(s, tag, etablissement)) return false;
  const double pas = s.DureePasMinutes();
  // Only steps of 60 or 30 minutes pass, so a base with 45 is refused. The tolerance absorbs
  // rounding in the floating-point duration.
  if (std::fabs(pas - 60) > 1e-6 && std::fabs(pas - 30) > 1e-6) {
    s.Message(TraduireOuCle("FicMenusVotreBasePasTransferable"));
    return false;
  }
  if (s.CorrespondancesGEPEtablies(etablissement)) return s.AssistantExportGEP(etablissement);
  const std::string nom = s.NomBaseAdministrative();
  s.Message(TraduireOuCle("FicMenusLesDonneesDe") + " " + nom + " " +
            TraduireOuCle("FicMenusNeSontPasImporteesOuNonConformes") + "\n" +
            TraduireOuCle("FicMenusVousDevezEtablirLesCorrespondancesAvec") + " " + nom + " " +
            TraduireOuCle("FicMenusAvantDeProcederALExport"));
  return false;
}

bool CommandeMiseAJour(IServicesCommandesMenus& s) {
  // Unsaved changes block the update before it is started.
  if (s.BaseModifiee()) {
    s.Message(TraduireOuCle("FicMenusEnregistrezAvantMiseAJourFTP"));
    return false;
  }
  s.LancerMiseAJour("zok", 14, 0, 3, 1);
  return true;
}

// The connection test has three outcomes: no value asks the user to complete the settings, a text
// is the error to show, and an empty text lets the sending go on.
bool CommandeEnvoyerBaseAssistance(IServicesCommandesMenus& s, bool avecCopie) {
  const std::optional<std::string> test = s.TesterConnexionCourrier();
  const std::string completer = TraduireOuCle("FicMenusCompleterParametresConnexion");
  if (!test) {
    s.Message(completer);
    return false;
  }
  if (!test->empty()) {
    s.Message(Formater(TraduireOuCle("FicMenusConnexionSMTPEchouee"), {*test}) + " " + completer);
    return false;
  }
  // Without a copy, whether not wanted or for lack of a loaded base, the window opens with an
  // empty path.
  if (!avecCopie || !s.Etat().BaseChargee) return s.AfficherEnvoiBaseAssistance({});
  // Declared at function level so that the folder object outlives the call that displays the
  // sending window.
  TDossierTemporaireAssistance dossier;
  // The copy keeps only the file name of the base, placed in the temporary folder. A folder that
  // is not valid gives an empty path, caught just below before any writing.
  const std::filesystem::path copie =
      dossier.Valide() ? dossier.Chemin() / std::filesystem::path(s.NomFichierBase()).filename() : std::filesystem::path();
  if (copie.empty() || !s.EcrireCopieBase(copie.string())) {
    s.Message(TraduireOuCle("WinMenusCommunsCopieDeLaBasePourEnvoiImpossible"));
    return false;
  }
  return s.AfficherEnvoiBaseAssistance(copie.string());
}

std::optional<std::string> AdresseFAQ(std::string_view adresse) {
  const std::string a(adresse);
  // The prefix must stand at the very start and in lower case.
  if (a.rfind("http://", 0) != 0 && a.rfind("https://", 0) != 0) return std::nullopt;
  // Blanks and control characters are refused. Without the unsigned conversion, bytes above 127
  // could be negative and be refused as well.
  for (const char c : a)
    if (static_cast<unsigned char>(c) <= 32 || c == 127) return std::nullopt;
  // An address that already ends in "?a=1" is continued with "&", one without a question mark with
  // "?".
  const char separateur = a.find('?') == std::string::npos ? '?' : '&';
  return a + separateur + "produit=ZOK&page=faq&lg=fr";
}

}  // namespace brevanor
