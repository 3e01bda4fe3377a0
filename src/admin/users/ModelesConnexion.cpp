/*
 * Decides how the connection screen and the password dialog behave, leaving the display to their
 * windows. For a showing, the login's information is copied in, edited as modes are chosen,
 * written back for the login to check and read again once it accepts; the refusal count runs on
 * from try to try until the next showing. The dialog's rules receive the typed texts with the
 * call, have the caller's functions check or store them, and answer with an issue telling the
 * window whether to close, what to say and where to put the focus.
 */
#include "admin/users/ModelesConnexion.h"

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Only the letters a to z change; the bytes of an accented UTF-8 letter pass as they are, so "abé"
// gives "ABé", the same rule TMotDePasseSaisi applies to passwords.
std::string mcMajuscules(std::string_view texte) {
  std::string s(texte);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Compares two texts in the form the password checks use, so neither case nor anything past the
// twelfth character counts: "abcdefghijklm" equals "ABCDEFGHIJKLX". Both copies are wiped on
// return.
bool mcEgaux(std::string_view a, std::string_view b) {
  const TMotDePasseSaisi x(a), y(b);
  return x.Texte() == y.Texte();
}

}  // namespace

// ---------------------------------------------------------------------------
// The connection screen

bool TModeleEcranConnexion::Montrer(IEcranConnexion* login) {
  // What a former showing left is dropped before the null test, so a showing without a login keeps
  // no typed password, refusal or pause either.
  Login = login;
  MotDePasse.Effacer();
  TexteCode.clear();
  NombreRefus = 0;
  PauseEnCours = 0;
  if (Login == nullptr) return false;
  ChoixLibre = Login->ChoixModeLibre();
  InfosEcran = Login->LireInfos();
  // Without the teacher button, a teacher's login is shown as the supervisor's. Left at 1, it
  // would tick a mode that ModeActif refuses when the choice is free, and ChoisirMode would do
  // nothing. Only the copy changes here; the login receives it in Valider.
  if (!AvecEnseignant && InfosEcran.GenreConnexion == 1) {
    InfosEcran.GenreConnexion = 0;
    InfosEcran.Code = std::string(CodeSuperviseur);
  }
  ChangementInterne = true;
  if (InfosEcran.GenreConnexion == 0)
    ModeCoche = InfosEcran.Code == CodeSuperviseur ? ModeEcranConnexion::Administrateur : ModeEcranConnexion::Administratif;
  else if (InfosEcran.GenreConnexion == 1)
    ModeCoche = ModeEcranConnexion::Enseignant;
  // Lowered before the next call, because ChoisirMode returns at once while it is set.
  ChangementInterne = false;
  ChoisirMode(ModeCoche);
  if (!ChoixLibre) PanneauCodeActif = !TexteCode.empty() && ModeCoche != ModeEcranConnexion::Administrateur;
  return true;
}

bool TModeleEcranConnexion::ModeActif(ModeEcranConnexion mode) const {
  // With a fixed choice the ticked mode alone stays active, which still lets Montrer pass it to
  // ChoisirMode.
  if (!ChoixLibre) return mode == ModeCoche;
  return mode != ModeEcranConnexion::Enseignant || AvecEnseignant;
}

// The group matters only in the two modes where Valider reads AvecModification; the other two
// request a mode of their own whatever it says.
bool TModeleEcranConnexion::GroupeModeActif() const {
  return (ModeCoche == ModeEcranConnexion::Administrateur || ModeCoche == ModeEcranConnexion::Administratif) &&
         (Login == nullptr || ChoixLibre);
}

void TModeleEcranConnexion::ChoisirMode(ModeEcranConnexion mode) {
  if (ChangementInterne || !ModeActif(mode)) return;
  ModeCoche = mode;
  PanneauCodeActif = true;
  switch (mode) {
    case ModeEcranConnexion::Administrateur:
      InfosEcran.GenreConnexion = 0;
      TexteCode = std::string(CodeSuperviseur);
      PanneauCodeActif = false;
      break;
    case ModeEcranConnexion::Administratif: InfosEcran.GenreConnexion = 0; break;
    case ModeEcranConnexion::Enseignant: InfosEcran.GenreConnexion = 1; break;
    case ModeEcranConnexion::Aucun: InfosEcran.GenreConnexion = 2; break;
  }
  // LongueurCode depends on ModeCoche, so this test must follow its assignment. A code too long
  // for the new mode is dropped, not cut: a teacher's login of ten letters is cleared on going to
  // Administratif (limit 3), while a three-letter code survives the way back.
  if (TexteCode.size() > LongueurCode()) TexteCode.clear();
}

void TModeleEcranConnexion::SaisirCode(std::string_view texte) {
  // Ignoring edits while the panel is disabled keeps the supervisor's code that ChoisirMode put
  // there.
  if (!PanneauCodeActif) return;
  TexteCode = mcMajuscules(platform::PremiersCaracteres(texte, LongueurCode()));
}

std::string_view TModeleEcranConnexion::CleLibelleCode() const {
  return ModeCoche == ModeEcranConnexion::Enseignant ? "EcranConnexion/IdentifiantEnseignant"
                                                     : "EcranConnexion/CodeUtilisateur";
}

std::string_view TModeleEcranConnexion::CleAdministrateur() const {
  return InfosEcran.Slot == SlotApplication ? "EcranConnexion/AdministrateurApplication"
                                            : "EcranConnexion/AdministrateurBase";
}

IssueConnexion TModeleEcranConnexion::Valider() {
  if (Login == nullptr) return IssueConnexion::Abandon;
  // A try during the pause, or one without a password, ends before the login is touched and does
  // not count as a refusal.
  if (PauseEnCours > 0) return IssueConnexion::EnPause;
  TexteCode = mcMajuscules(TexteCode);
  if (MotDePasse.EstVide()) return IssueConnexion::MotDePasseObligatoire;
  switch (ModeCoche) {
    case ModeEcranConnexion::Administrateur:
    case ModeEcranConnexion::Administratif:
      InfosEcran.Code = TexteCode;
      // Emptied so that a teacher's login written by an earlier try does not accompany this code.
      InfosEcran.LoginEnseignant.clear();
      InfosEcran.ModeDemande = AvecModification ? 3 : 5;
      break;
    case ModeEcranConnexion::Enseignant:
      // Here the typed text is the teacher's login, so the user code comes from CodeInvite
      // instead.
      InfosEcran.Code = std::string(CodeInvite);
      InfosEcran.LoginEnseignant = TexteCode;
      InfosEcran.ModeDemande = 7;
      break;
    case ModeEcranConnexion::Aucun:
      InfosEcran.Code = TexteCode;
      InfosEcran.LoginEnseignant.clear();
      InfosEcran.ModeDemande = 4;
      break;
  }
  Login->EcrireInfos(InfosEcran);
  // The copy is read again only when Connecter accepts; after a refusal it keeps its earlier
  // state. The outcome below rests on that state, not on the returned value.
  if (Login->Connecter(MotDePasse.Texte())) InfosEcran = Login->LireInfos();
  MotDePasse.Effacer();  // never kept after a try
  if (InfosEcran.Etat != EtatNonConnecte) return IssueConnexion::Acceptee;
  ++NombreRefus;
  if (Trace) Trace(Formater("Connexion refusée : '%s'", {TexteCode}));
  if (NombreRefus >= RefusMax) {
    Login->Annuler();
    return IssueConnexion::Abandon;
  }
  // The count is already raised, so the first refusal shifts by 0: the pauses are 1000, 2000, 4000
  // and 8000 ms after refusals one to four, and the fifth has returned above. The pause holds
  // until FinPause is called.
  PauseEnCours = PauseInitiale << (NombreRefus - 1);
  return IssueConnexion::Refusee;
}

void TModeleEcranConnexion::Annuler() {
  MotDePasse.Effacer();
  if (Login != nullptr) Login->Annuler();
}

// ---------------------------------------------------------------------------
// The password dialog

bool TModeleMotDePasse::OkActif(std::string_view nouveau) const {
  return platform::NombreCaracteres(nouveau) >= LongueurMinimale();
}

bool TModeleMotDePasse::IdentifiantValide(std::string_view identifiant) const {
  return platform::NombreCaracteres(identifiant) > 4;
}

std::string TModeleMotDePasse::MessageTropCourt() const {
  return TraduireOuCle("FicProfesseurMotDePasseDoitcontenir") + " " + std::to_string(LongueurMinimale()) + " " +
         TraduireOuCle("FicProfesseurMotDePasseCaracteres");
}

std::string TModeleMotDePasse::Titre() const {
  switch (Mode) {
    case 1: return TraduireOuCle("FicMotDePasseChoixEntree");
    case 2:
      if (AvecActuel)
        return TraduireOuCle(Enseignant                 ? "FicMotDePasse/ModifClient"
                             : Slot == SlotApplication ? "FicMotDePasse/ModificationAdministrateur"
                                                       : "FicMotDePasse/ModificationEtab");
      return TraduireOuCle(Enseignant                 ? "FicMotDePasse/ChangementClient"
                           : Slot == SlotApplication ? "FicMotDePasse/ChangementAdministrateur"
                                                     : "FicMotDePasse/ChangementEtab");
    case 3: return TraduireOuCle("FicMotDePasseSaisie");
    case 4: return TraduireOuCle("FicMotDePasseChangementLogin");
    default: return {};
  }
}

std::string TModeleMotDePasse::LibelleActuel() const {
  if (Mode == 3) return TraduireOuCle("FicMotDePassePourConsultation");
  if (Enseignant) return TraduireOuCle("FicMotDePasse/De") + " " + LoginEnseignant + " :";
  return TraduireOuCle(Slot == SlotApplication ? "FicMotDePasse/Administrateur" : "FicMotDePasse/ChefEtab");
}

TIssueMotDePasse TModeleMotDePasse::EntreeNouveau(std::string_view nouveau) const {
  TIssueMotDePasse issue;
  if (!OkActif(nouveau))
    issue.Message = MessageTropCourt();
  else
    issue.Focus = ChampMotDePasse::Confirmation;
  return issue;
}

TIssueMotDePasse TModeleMotDePasse::EntreeActuel(std::string_view actuel) const {
  TIssueMotDePasse issue;
  if (Mode != 2 && Mode != 4) return issue;
  // A missing verifier counts as a wrong password. On success the focus goes to the field the mode
  // fills next.
  if (!VerifierActuel || !VerifierActuel(actuel))
    issue.Message = TraduireOuCle("FicMotDePasse/ActuelIncorrect");
  else
    issue.Focus = Mode == 4 ? ChampMotDePasse::Identifiant : ChampMotDePasse::Nouveau;
  return issue;
}

TIssueMotDePasse TModeleMotDePasse::Valider(std::string_view actuel, std::string_view nouveau,
                                            std::string_view confirmation, std::string_view identifiant) {
  TIssueMotDePasse issue;
  const auto actuelCorrect = [&] { return VerifierActuel && VerifierActuel(actuel); };
  if (Mode == 3) {
    // In mode 3 the current password field carries the consultation password. An answer other than
    // 1 or 2 becomes -1, so the caller reads no other value in Reponse.
    Reponse = ModeConsultation ? ModeConsultation(actuel) : -1;
    if (Reponse == 1 || Reponse == 2) {
      issue.Fermer = true;
    } else {
      Reponse = -1;
      issue.Message = TraduireOuCle("FicMotDePassePourConsultationIncorrect");
      issue.Focus = ChampMotDePasse::Actuel;
    }
    return issue;
  }
  if (Mode == 4) {
    if (!actuelCorrect()) {
      issue.Message = TraduireOuCle("FicMotDePasse/ProfesseurIncorrect");
      issue.Focus = ChampMotDePasse::Actuel;
    } else if (IdentifiantValide(identifiant) && Enregistrer) {
      // Enregistrer receives the new login here, not a password. A login under five characters
      // leaves the issue as built: the dialog stays open without a message.
      issue.Fermer = Enregistrer(identifiant);
    }
    return issue;
  }
  if (Mode != 1 && Mode != 2) return issue;
  // The current password is checked before the new one is looked at. The equality shortcut below
  // relies on it, and so does a caller whose verifier remembers the accepted text for its
  // Enregistrer.
  if (Mode == 2 && !actuelCorrect()) {
    issue.Message = TraduireOuCle(Enseignant                 ? "FicMotDePasse/ProfesseurIncorrect"
                                  : Slot == SlotApplication ? "FicMotDePasse/AdministrateurIncorrect"
                                                            : "FicMotDePasse/ChefEtabIncorrect");
    issue.Focus = ChampMotDePasse::Actuel;
    return issue;
  }
  if (!mcEgaux(nouveau, confirmation)) {
    if (!confirmation.empty()) {
      issue.Message = TraduireOuCle("FicMotDePasse/EtConfirmationDifferents");
    } else {
      issue.Message = TraduireOuCle("FicMotDePasse/ConfirmerNouveauMotPasse");
      issue.Focus = ChampMotDePasse::Confirmation;
    }
    return issue;
  }
  // Tested before the length, so a current password shorter than the minimum can be kept: "abc"
  // retyped as "ABC" closes with OK and Enregistrer is not called.
  if (Mode == 2 && mcEgaux(nouveau, actuel)) {
    issue.Fermer = true;  // the same password: nothing to store
    return issue;
  }
  if (!OkActif(nouveau)) {
    issue.Message = MessageTropCourt();
    issue.Focus = ChampMotDePasse::Nouveau;
    return issue;
  }
  // A store that fails or is missing keeps the dialog open, with no message from here.
  issue.Fermer = Enregistrer && Enregistrer(nouveau);
  return issue;
}

}  // namespace brevanor
