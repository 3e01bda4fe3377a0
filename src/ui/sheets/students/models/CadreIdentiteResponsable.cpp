/*
 * Runs the guardian identity frame on one editable copy, reached through Infos, which points at
 * the caller's object or at the one the model owns. Charger sets that pointer, loads the other
 * guardian and ends by computing the lines. While the user types, TesterIdentite covers an
 * existing guardian and ProposerResponsable a new one, and either can change what the frame shows
 * or allows. SaisieValide carries the last identity verdict to SurChangement, which drives the
 * Validate state. At the end LireControles moves the controls into the copy, and Enregistrer saves
 * what the copy then holds.
 */
#include "ui/sheets/students/models/CadreIdentiteResponsable.h"

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "platform/Casse.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cirIdentiteDe{"FicheZOK_EditionIdentiteResponsable_RS_IdentiteDe", "Identité de"};
constexpr TChaineDeRessource RS_cirPremier{"FicheZOK_EditionIdentiteResponsable_RS_Premier",
                                           "Identité du premier responsable de"};
constexpr TChaineDeRessource RS_cirDeuxieme{"FicheZOK_EditionIdentiteResponsable_RS_Deuxieme",
                                            "Identité du deuxième responsable de"};
constexpr TChaineDeRessource RS_cirRemplacer{
    "FicheZOK_EditionIdentiteResponsable_RS_Remplacer",
    "Pour remplacer le responsable, supprimez-le puis créez un nouveau responsable."};
constexpr TChaineDeRessource RS_cirChampObligatoire{"FicheZOK_EditionIdentiteResponsable_RS_ChampObligatoire",
                                                    "Champ obligatoire !"};

bool cirMemes(const std::string& a, const std::string& b) {
  return platform::MajusculesAnsi(a) == platform::MajusculesAnsi(b);
}

}  // namespace

TModeleIdentiteResponsable::TModeleIdentiteResponsable(TNetBase* base)
    : Base(base), Propre(std::make_unique<TInfosAffResp>(base)) {
  Infos = Propre.get();
}

TModeleIdentiteResponsable::~TModeleIdentiteResponsable() = default;

// A null argument leaves Infos where it already points. The frame's own object is recognised too:
// resetting Propre for it would destroy the very object Infos designates.
void TModeleIdentiteResponsable::Charger(TInfosAffResp* infos, bool copier) {
  if (infos != nullptr && infos != Propre.get()) {
    Infos = infos;
    Propre.reset();
  }
  // InfosAutre is non-null only for a guardian linked to a student who has another one. The import
  // methods and AjusterLignes rely on that null test, so this must run before them, and a reload
  // drops a stale other guardian.
  if (Infos->LieAEleve && !Infos->AutreResponsableVide()) {
    if (InfosAutre == nullptr) InfosAutre = std::make_unique<TInfosAffResp>(Base);
    InfosAutre->Initialiser(Infos->AutreResponsable());
  } else {
    InfosAutre.reset();
  }
  if (copier && InfosAutre != nullptr) {
    ImporterNom();
    ImporterAdresse();
  }
  AjusterLignes(false);
}

// Recomputes every line from the present state of Infos and InfosAutre, so it has to be called
// again after either changes. The name lists are read from the base only when shown and are
// emptied otherwise.
void TModeleIdentiteResponsable::AjusterLignes(bool prenoms) {
  IServicesFichesResponsables& services = ServicesFichesResponsables();
  const bool nouveau = Infos->EstNouveau();
  Lignes.NomEnListe = nouveau;
  // Asking for the first-name list has no effect on an existing guardian.
  Lignes.PrenomsEnListe = nouveau && prenoms;
  ChoixNoms = Lignes.NomEnListe ? TUtilAffResponsableListes::Noms(Base) : std::vector<std::string>{};
  ChoixPrenoms = Lignes.PrenomsEnListe ? TUtilAffResponsableListes::Prenoms(Base) : std::vector<std::string>{};
  Lignes.AvecEleve = Infos->LieAEleve;
  Lignes.CopiesActives = Infos->LieAEleve && InfosAutre != nullptr;
  Lignes.Civilite = services.GestionCivilite();
  Lignes.Destinataire = services.GestionRencontre();
  Lignes.RencontresSeparees = Lignes.CopiesActives && services.GestionRencontre();
}

std::string TitreIdentiteResponsable(const TInfosAffResp& infos) {
  if (!infos.LieAEleve) return TexteRessource(RS_cirIdentiteDe) + " " + infos.NomPrenoms();
  return TexteRessource(infos.EstResponsable1 ? RS_cirPremier : RS_cirDeuxieme) + " " + infos.NomEleve();
}

std::string TModeleIdentiteResponsable::Titre() const { return TitreIdentiteResponsable(*Infos); }

// Does not test the identity again: after a refused identity, a change to another field leaves
// Validate disabled until TesterIdentite accepts what is typed.
void TModeleIdentiteResponsable::SurChangement() {
  if (SaisieValide) Validation.SignalerChangement();
  else Validation.Desactiver();
}

// Searches only when an existing guardian's name, first names, first address line or civility
// differs from the copy. Typing the original values back skips the search, leaves existe false and
// so makes the entry valid again.
bool TModeleIdentiteResponsable::TesterIdentite(const std::string& nom, const std::string& prenoms,
                                                const std::string& adresse1, std::uint32_t civilite) {
  const bool change = nom != Infos->GetNom() || prenoms != Infos->GetPrenoms() || adresse1 != Infos->GetAdresse1() ||
                      civilite != Infos->GetNumeroCivilite();
  bool existe = false;
  if (!Infos->EstNouveau() && change) {
    TNetGenre* t = TAccesResponsables::Table(Base);
    // The key search moves the table's current record, and the guard puts the position back on
    // leaving the block.
    const TPositionGardee garde(t);
    // The number is read from the record the search has just reached. Finding the edited guardian
    // itself is no conflict: for guardian 7, a match on 7 is accepted and a match on 12 is
    // refused.
    existe = TAccesResponsables::ChercherParCle(Base, nom, prenoms, adresse1, civilite) &&
             NumeroCourantTable(t) != Infos->Numero;
  }
  // Uses the previous verdict, so it must be computed before SaisieValide is overwritten. The
  // first test that meets guardian 12 warns and returns true; a second one on the same identity
  // finds SaisieValide already false, stays silent and returns false.
  const bool avertir = existe && SaisieValide;
  if (avertir)
    (void)AfficherMessageDonnees(Base != nullptr ? Base->Contexte() : nullptr, TexteRessource(RS_cirRemplacer),
                                 GenreMessageInformation, BoutonsMessageOk, TexteRessource(RS_cirChampObligatoire));
  SaisieValide = !existe;
  SurChangement();
  return avertir;
}

bool TModeleIdentiteResponsable::ProposerResponsable(const std::string& nom, const std::string& prenoms,
                                                     std::uint32_t civilite) {
  if (!Infos->EstNouveau() || nom.empty()) return false;
  // The homonym search receives no name, so the copy must hold the typed identity first. The
  // identification then reads the names back from the copy, as the setters stored them.
  Infos->SetNumeroCivilite(civilite);
  Infos->SetNom(nom);
  Infos->SetPrenoms(prenoms);
  std::vector<std::uint32_t> homonymes;
  Infos->ChercherHomonymes(homonymes);
  SansHomonyme = homonymes.empty();
  // The empty number stands for "nobody chosen", which covers both no homonym and an
  // identification that chose none.
  std::uint32_t choisi = TAccesResponsables::NumeroVide();
  if (!SansHomonyme)
    choisi = ServicesFichesResponsables().IdentifierResponsable(Base, Infos->GetNom(), Infos->GetPrenoms(), civilite,
                                                                 homonymes);
  // The chosen number is checked against the base before the copy is loaded from it.
  if (choisi != TAccesResponsables::NumeroVide() && TAccesResponsables::Existe(Base, choisi)) {
    // The student gets the existing guardian instead of a new one.
    if (Infos->LieAEleve)
      Infos->InitialiserPourEleve(choisi, Infos->Eleve, Infos->EstResponsable1 ? 0 : 1);
    else
      Infos->Initialiser(choisi);
    // Comes after the initialisation because the lines depend on whether the copy is still new.
    AjusterLignes(false);
  } else {
    // Nobody was taken over, so the guardian stays new and the first names can now be picked from
    // the list too.
    AjusterLignes(true);
  }
  return true;
}

void TModeleIdentiteResponsable::ImporterNom() {
  if (InfosAutre == nullptr) return;
  Infos->SetNom(InfosAutre->GetNom());
}

// Mobile and office telephones and the e-mail are left as they are.
void TModeleIdentiteResponsable::ImporterAdresse() {
  if (InfosAutre == nullptr) return;
  TInfosAffResp& a = *InfosAutre;
  Infos->SetAdresse1(a.GetAdresse1());
  Infos->SetAdresse2(a.GetAdresse2());
  Infos->SetAdresse3(a.GetAdresse3());
  Infos->SetAdresse4(a.GetAdresse4());
  Infos->SetCodePostal(a.GetCodePostal());
  Infos->SetNumeroVille(a.GetNumeroVille());
  Infos->SetNumeroPays(a.GetNumeroPays());
  Infos->SetTelephone(a.GetTelephone());
}

// Overwrites the copy without touching the Validate state or the identity verdict.
void TModeleIdentiteResponsable::LireControles(const TSaisieResponsable& s) {
  TInfosAffResp& i = *Infos;
  i.SetNumeroCivilite(s.Civilite);
  i.SetNom(s.Nom);
  i.SetPrenoms(s.Prenoms);
  i.SetNumeroProfession(s.Profession);
  i.SetNumeroSituation(s.Situation);
  i.SetNbEnfantsACharge(s.EnfantsACharge);
  i.SetNbEnfantsACharge2ndDeg(s.Enfants2ndDegre);
  i.SetAdresse1(s.Adresse[0]);
  i.SetAdresse2(s.Adresse[1]);
  i.SetAdresse3(s.Adresse[2]);
  i.SetAdresse4(s.Adresse[3]);
  i.SetCodePostal(s.CodePostal);
  i.SetNumeroVille(s.Ville);
  i.SetNumeroPays(s.Pays);
  i.SetTelephone(s.Telephone);
  i.SetTelephonePortable(s.Portable);
  i.SetAvecSMS(s.AvecSMS);
  i.SetAutreTelephone(s.Bureau);
  i.SetEmail(s.Email);
  // Kinship, recipient and separate meetings belong to the link with a student; without one, the
  // copy keeps its values whatever the controls hold.
  if (i.LieAEleve) {
    i.SetLienParente(s.LienParente);
    i.SetConvoque(s.Destinataire);
    i.SetRencontresSeparees(s.RencontresSeparees);
  }
}

bool TModeleIdentiteResponsable::Enregistrer() {
  // Does not block the save: it only selects which message follows a refusal by Valider.
  const bool incomplet = Infos->GetNom().empty() || Infos->GetPrenoms().empty();
  if (Infos->Valider()) return true;
  TContexteApplication* contexte = Base != nullptr ? Base->Contexte() : nullptr;
  if (incomplet) {
    // The copy's services told it already when it has some.
    if (Infos->Services == nullptr) (void)AfficherMessageDonnees(contexte, TraduireOuCle("WinAffResponsableSaisieNomPrenom"));
  } else {
    (void)AfficherMessageDonnees(contexte, Infos->MessageErreur);
  }
  return false;
}

}  // namespace brevanor
