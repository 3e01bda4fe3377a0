// The rows of the teacher orders: the default teachers, the creations, the deletion and the
// field orders, on the generic pattern.
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/courses/ProfesseursInterne.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Disponibilite.h"

namespace brevanor {

namespace {

// The empty teacher, then the not-designated teacher, each when missing; a failure is kept
// under code 7 and the other is still tried.
TResultat* pfoCreerParDefaut(TOrdreDBReseauModal* o) {
  // Without a teacher table or its cursor there is nothing to create, and the order ends with nil,
  // the same answer as success.
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  TNetBase* base = o->Base();
  // Stays nil until a creation fails, so that a nil return means no failure was recorded.
  TResultatParCode* cumul = nullptr;
  // Shared by the two default teachers. It captures cumul by reference, so a failure of the first
  // is kept while the second adds to the same result.
  const auto creer = [&](const TypeProfesseur& modele) {
    TResultatParCode* r = nullptr;
    // One guard for each creation: it is built before the order runs and destroyed when the lambda
    // returns, so it also spans the handling of the result.
    const TPositionGardee garde(t);
    // Only a failed creation that hands back a result is recorded. In the remaining cases r is
    // released, including a result that came with a successful creation.
    if (!CreerProfesseurSurModele(t, modele, &r, o->GetMode()) && r != nullptr)
      (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleProfesseur, 7, NumeroAucun);
    else
      Liberer(r);
  };
  // Number 0 means that the base has no such teacher. This test makes the order repeatable: with
  // both default teachers present it creates nothing and returns nil.
  if (TAccesProfesseurs::NumeroVide(base) == 0) {
    TypeProfesseur vide;
    TAccesProfesseurs::InitialiserArticle(base, vide);
    creer(vide);
  }
  // Looked up apart from the empty teacher, so a base that lacks just one of the two gets just
  // that one.
  if (TAccesProfesseurs::NumeroNonDesigne(base) == 0) {
    TypeProfesseur nonDesigne;
    TAccesProfesseurs::InitialiserArticle(base, nonDesigne);
    // Name and occurrence count are set on the already initialised record. They are what tells
    // this model apart from the empty teacher's, which is created exactly as InitialiserArticle
    // leaves it.
    EcrireTexteCourt(&nonDesigne.Nom, LongueurNomProfesseur, TAccesProfesseurs::NomNonDesigne());
    nonDesigne.NombreDOccurences = OccurencesProfesseurNonDesigne;
    creer(nonDesigne);
  }
  return cumul;
}

// The fields the creation takes, in parameter order. They fill positions 0 and 1, and the flag
// declared in pfoProprietesCreation follows at 2, where pfoCreer reads it. A third field here
// would move the flag to 3, and the GetBooleen call would have to follow.
constexpr std::array<std::uint8_t, 2> pfoCreation{pfNom, pfPrenom};
// Given to both the unit and the table row of the orders that add or remove half-board days, so
// that the two take the same flag.
constexpr TProprieteDeclaree pfoProprietesAjout[] = {{"Ajout", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree pfoProprietesCreation[] = {
    {"AvecCreationInfosProfesseur", "BOOLEAN", tkEnumeration, nullptr, true, -1}};

// The new teacher's administrative record, in the order's mode, its result dropped.
void pfoCreerInfos(TOrdreDBReseauModal* o, TOrdreGenreCreation* c) {
  // The administrative records are another kind, so the table and the description are both looked
  // up by name. If either is missing, or no teacher number was created, the step is skipped
  // without an error.
  TNetGenre* infos = TableDuGenre(o->Base(), "INFOSPROFESSEUR");
  const TGenreTable* genre = GenreParNom("INFOSPROFESSEUR");
  if (infos == nullptr || genre == nullptr || c->GetNumeroCree() == 0) return;
  const TPositionGardee garde(dynamic_cast<TNetGenre*>(o->Table()));
  // The order is found by its class name, so this text must match the name in that kind's own
  // rows. It runs in the mode of the teacher's creation.
  TOrdreDBReseauModal* creation = CreerOrdreGenre(*genre, "TOrdreCreerInfosProfesseur", infos, o->GetMode());
  if (creation == nullptr) return;
  // Parameter 0 carries the new teacher's number, which is the only link passed between the two
  // records.
  creation->SetCardinal(0, c->GetNumeroCree());
  // Receives whatever the execution reports and is released just below. A failure here therefore
  // never turns the teacher's creation into a failure.
  TResultatParCode* ignore = nullptr;
  (void)creation->ExecuterEnLocalEtCumuler(ignore, ModuleProfesseur, 0, 0);
  Liberer(ignore);
}

// The empty teacher's availabilities copied to a new teacher that is neither of the default
// ones, in the order's mode, its result dropped.
void pfoCopierDisponibilites(TOrdreDBReseauModal* o, std::uint32_t cree) {
  TNetBase* base = o->Base();
  // Read from the base on each call, since the empty teacher may be missing: 0 then leaves nothing
  // to copy from.
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  // When the created teacher is the empty one, source and target would be the same record. The
  // not-designated teacher is left out as well and keeps the availabilities it was created with.
  if (vide == 0 || cree == vide || cree == TAccesProfesseurs::NumeroNonDesigne(base)) return;
  const TPositionGardee garde(dynamic_cast<TNetGenre*>(o->Table()));
  // Source first, then target: the arguments are the empty teacher's number and the created one.
  // Swapped, they would overwrite the availabilities that serve as the pattern for later teachers.
  TOrdreDBReseauModal* copie = OrdreCopierDisponibilitesArticle(base, GA_Professeur, vide, cree, o->GetMode());
  if (copie == nullptr) return;
  TResultatParCode* ignore = nullptr;
  (void)copie->ExecuterEnLocalEtCumuler(ignore, ModuleProfesseur, 0, 0);
  // Frees what the copy reported without passing it on, so the teacher stays created even when its
  // availabilities could not be copied.
  Liberer(ignore);
}

// The creation from the name and first name; once it succeeded, and when asked, the new
// teacher's administrative record is made in the order's mode, its result dropped; then the
// empty teacher's availabilities are copied to it.
TResultat* pfoCreer(TOrdreDBReseauModal* o) {
  // An unchecked cast: it relies on pfoCreer being set only in the TOrdreCreerProfesseur row,
  // whose form is F::Creer. Putting this function in a row of another form could make the cast
  // invalid.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // The generic creation runs first, because both later steps need the number it gives the
  // teacher.
  TResultat* r = c->TraiterSelonForme();
  // Stops on a failure, returning it, and also when the order does not write; in that second case
  // r is nil and no dependent record is touched.
  if (r != nullptr || !o->AvecEcriture()) return r;
  // Position 2 is AvecCreationInfosProfesseur, after the name at 0 and the first name at 1.
  if (o->GetBooleen(2)) pfoCreerInfos(o, c);
  pfoCopierDisponibilites(o, c->GetNumeroCree());
  // Nil whatever became of the two follow-up steps, as their results were dropped.
  return nullptr;
}
using F = FormeOrdre;
// The field table as each row below receives it. It views the constexpr array without copying, so
// it can be part of a constant initialiser.
constexpr std::span<const TChampGenre> pfoC{ChampsDesProfesseurs};
}  // namespace

// One row, for a field that is changed on one teacher at a time. The last argument is the order's
// parameter name, which may differ from the field's own name: pfInsee is NumeroInsee in the field
// table but takes the parameter Insee.
#define BV_PF_UNITE(unite, champ, parametre) {unite, &GenreTableProfesseur, pfoC, F::ModifierChamp, champ, parametre}
// Two rows: the unit order, then the table order, which carries the same field and parameter and
// names the unit order last. That name is a text, so passing it once to the macro keeps both rows
// in agreement.
#define BV_PF_CHAMP(unite, tableau, champ, parametre)                                          \
  {unite, &GenreTableProfesseur, pfoC, F::ModifierChamp, champ, parametre},         \
      {tableau, &GenreTableProfesseur, pfoC, F::ModifierChampTableau, champ, parametre, unite}
// As the plain pair, but the unit row has ModifierReference as its own Traiter. The table row has
// none and just names the unit order. The nullptr and {} before the Traiter hold the places of
// earlier members, since rows are filled by position.
#define BV_PF_REFERENCE(unite, tableau, champ, parametre)                                               \
  {unite, &GenreTableProfesseur, pfoC, F::ModifierChamp, champ, parametre, nullptr, {},                     \
   &OrdresProfesseur::ModifierReference},                                                                   \
      {tableau, &GenreTableProfesseur, pfoC, F::ModifierChampTableau, champ, parametre, unite}
// The same shape with ModifierBorne, used for the hour limits of the day, morning and afternoon
// and for the four fields of the shortened days. These limits depend on each other, so a plain
// field change would not be enough.
#define BV_PF_BORNE(unite, tableau, champ, parametre)                                                      \
  {unite, &GenreTableProfesseur, pfoC, F::ModifierChamp, champ, parametre, nullptr, {},                     \
   &OrdresProfesseur::ModifierBorne},                                                                       \
      {tableau, &GenreTableProfesseur, pfoC, F::ModifierChampTableau, champ, parametre, unite}
// Built entirely at compile time (constinit), so code that runs during static initialisation can
// already read it. A field position of -1 marks an order that is not about one field. Table rows
// name their unit order by text, so renaming a unit order means changing both rows. Discipline is
// written out by hand because its unit row has a Traiter of its own, ModifierDiscipline.
constinit const TClasseOrdreGenre OrdresDesProfesseurs[NombreOrdresProfesseur] = {
    {"TOrdreCreerProfesseursParDefaut", &GenreTableProfesseur, pfoC, F::ParDefaut, -1, nullptr, nullptr,
     {}, &pfoCreerParDefaut},
    {"TOrdreCreerProfesseurSurModele", &GenreTableProfesseur, pfoC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &OrdresProfesseur::CreerSurModele},
    {"TOrdreCreerProfesseur", &GenreTableProfesseur, pfoC, F::Creer, -1, nullptr, nullptr, pfoCreation, &pfoCreer,
     pfoProprietesCreation},
    {"TOrdreModifierProfesseurSurModele", &GenreTableProfesseur, pfoC, F::ModifierSurModele, -1, nullptr, nullptr,
     {}, &OrdresProfesseur::ModifierSurModele},
    {"TOrdreSupprimerProfesseur", &GenreTableProfesseur, pfoC, F::Supprimer, -1, nullptr, nullptr, {},
     &OrdresProfesseur::Supprimer},
    {"TOrdreSupprimerTableauDeProfesseurs", &GenreTableProfesseur, pfoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerProfesseur"},
    {"TOrdreSupprimerTousLesProfesseurs", &GenreTableProfesseur, pfoC, F::SupprimerTout, -1, nullptr, nullptr, {},
     &OrdresProfesseur::SupprimerTout},
    {"TOrdreReInitialiserContraintesProfesseur", &GenreTableProfesseur, pfoC, F::Unitaire, -1, nullptr, nullptr, {},
     &OrdresProfesseur::ReInitialiserContraintes},
    {"TOrdreReInitialiserContraintesTableauProfesseurs", &GenreTableProfesseur, pfoC, F::Tableau, -1, nullptr,
     "TOrdreReInitialiserContraintesProfesseur", {}, &OrdresProfesseur::ReInitialiserContraintes},
    BV_PF_UNITE("TOrdreModifierNomProfesseur", pfNom, "Nom"),
    BV_PF_UNITE("TOrdreModifierPrenomProfesseur", pfPrenom, "Prenom"),
    BV_PF_CHAMP("TOrdreModifierAbreviationNomProfesseur", "TOrdreModifierAbreviationNomTableauProfesseurs",
                pfAbreviation, "AbreviationNom"),
    BV_PF_CHAMP("TOrdreModifierInfosProfesseur", "TOrdreModifierInfosTableauProfesseurs", pfInfos, "Infos"),
    BV_PF_CHAMP("TOrdreModifierEmailProfesseur", "TOrdreModifierEmailTableauProfesseurs", pfEMail, "Email"),
    BV_PF_REFERENCE("TOrdreModifierCiviliteProfesseur", "TOrdreModifierCiviliteTableauProfesseurs", pfCivilite,
                "NumeroCivilite"),
    {"TOrdreModifierDisciplineProfesseur", &GenreTableProfesseur, pfoC, F::ModifierChamp, pfDiscipline,
     "NumeroDiscipline", nullptr, {}, &OrdresProfesseur::ModifierDiscipline},
    {"TOrdreModifierDisciplineTableauProfesseurs", &GenreTableProfesseur, pfoC, F::ModifierChampTableau, pfDiscipline,
     "NumeroDiscipline", "TOrdreModifierDisciplineProfesseur"},
    BV_PF_CHAMP("TOrdreModifierTravailEnDemiJourneeProfesseur", "TOrdreModifierTravailEnDemiJourneeTableauProfesseurs",
                pfDemiJournee, "TravailEnDemiJournee"),
    BV_PF_CHAMP("TOrdreModifierQuotiteAnnuelleProfesseur", "TOrdreModifierQuotiteAnnuelleTableauProfesseurs",
                pfQuotiteAnnuelle, "QuotiteAnnuelle"),
    BV_PF_CHAMP("TOrdreModifierQuotiteServiceProfesseur", "TOrdreModifierQuotiteServiceTableauProfesseurs",
                pfQuotiteService, "QuotiteService"),
    BV_PF_BORNE("TOrdreModifierMaxHeuresParJourProfesseur", "TOrdreModifierMaxHeuresParJourTableauProfesseurs",
                pfMaxJour, "MaxHeuresParJour"),
    BV_PF_BORNE("TOrdreModifierMaxHeuresMatinProfesseur", "TOrdreModifierMaxHeuresMatinTableauProfesseurs", pfMaxMatin,
                "MaxHeuresMatin"),
    BV_PF_BORNE("TOrdreModifierMaxHeuresApresMidiProfesseur", "TOrdreModifierMaxHeuresApresMidiTableauProfesseurs",
                pfMaxApresMidi, "MaxHeuresApresMidi"),
    BV_PF_CHAMP("TOrdreModifierMaxHeuresServicesProfesseur", "TOrdreModifierMaxHeuresServicesTableauProfesseurs",
                pfMaxServices, "MaxHeuresServices"),
    BV_PF_CHAMP("TOrdreModifierMaxMatinsTravaillesProfesseur", "TOrdreModifierMaxMatinsTravaillesTableauProfesseurs",
                pfMaxMatins, "MaxMatinsTravailles"),
    BV_PF_CHAMP("TOrdreModifierMaxApresMidisTravaillesProfesseur",
                "TOrdreModifierMaxApresMidisTravaillesTableauProfesseurs", pfMaxApresMidis, "MaxApresMidisTravailles"),
    BV_PF_CHAMP("TOrdreModifierJoursLibresGarantisProfesseur", "TOrdreModifierJoursLibresGarantisTableauProfesseurs",
                pfJoursLibres, "JoursLibresGarantis"),
    BV_PF_CHAMP("TOrdreModifierDemiJoursLibresGarantisProfesseur",
                "TOrdreModifierDemiJoursLibresGarantisTableauProfesseurs", pfDemiJoursLibres, "DemiJoursLibresGarantis"),
    BV_PF_REFERENCE("TOrdreModifierStatutProfesseur", "TOrdreModifierStatutTableauProfesseurs", pfStatut, "NumeroStatut"),
    BV_PF_CHAMP("TOrdreModifierRemplacantPotentielProfesseur", "TOrdreModifierRemplacantPotentielTableauProfesseurs",
                pfRemplacant, "RemplacantPotentiel"),
    BV_PF_UNITE("TOrdreModifierNombreHeuresP1Professeur", pfHeuresP1, "NombreHeuresP1"),
    BV_PF_UNITE("TOrdreModifierDateNaissanceProfesseur", pfDateNaissance, "DateNaissance"),
    BV_PF_CHAMP("TOrdreModifierLieuNaissanceProfesseur", "TOrdreModifierLieuNaissanceTableauProfesseur",
                pfLieuNaissance, "LieuNaissance"),
    BV_PF_CHAMP("TOrdreModifierDiplomeProfesseur", "TOrdreModifierDiplomeTableauProfesseur", pfDiplome, "Diplome"),
    BV_PF_REFERENCE("TOrdreModifierEtablissementVSProfesseur", "TOrdreModifierEtablissementVSTableauProfesseurs",
                pfEtablissementVS, "NumeroEtablissementVS"),
    BV_PF_UNITE("TOrdreModifierDureeComplementaireServiceProfesseur", pfComplementaire, "DureeComplementaireService"),
    BV_PF_UNITE("TOrdreModifierCommentaireProfesseur", pfCommentaire, "Commentaire"),
    BV_PF_CHAMP("TOrdreModifierDateEntreeEchelonProfesseur", "TOrdreModifierDateEntreeEchelonTableauProfesseur",
                pfDateEchelon, "DateEntreeEchelon"),
    BV_PF_UNITE("TOrdreModifierNoteInspectionProfesseur", pfNoteInspection, "NoteInspection"),
    BV_PF_UNITE("TOrdreModifierNomInspecteurProfesseur", pfInspecteur, "NomInspecteur"),
    BV_PF_UNITE("TOrdreModifierNumeroInseeProfesseur", pfInsee, "Insee"),
    BV_PF_REFERENCE("TOrdreModifierMatierePrefProfesseur", "TOrdreModifierMatierePrefTableauProfesseurs", pfMatiere,
                "NumeroMatiere"),
    BV_PF_CHAMP("TOrdreModifierAccepteSMSProfesseur", "TOrdreModifierAccepteSMSTableauProfesseurs", pfSMS,
                "AccepteSMS"),
    BV_PF_CHAMP("TOrdreModifierNombreDOccurencesProfesseur", "TOrdreModifierNombreDOccurencesTableauProfesseurs",
                pfOccurences, "NombreDOccurences"),
    BV_PF_BORNE("TOrdreModifierJoursEcourtesMatinProfesseur", "TOrdreModifierJoursEcourtesMatinTableauProfesseurs",
                pfJoursMatin, "JoursEcourtesMatin"),
    BV_PF_BORNE("TOrdreModifierHeuresEcourteesMatinProfesseur",
                "TOrdreModifierHeuresEcourteesMatinTableauProfesseurs", pfHeuresMatin, "HeuresEcourteesMatin"),
    BV_PF_BORNE("TOrdreModifierJoursEcourtesApresMidiProfesseur",
                "TOrdreModifierJoursEcourtesApresMidiTableauProfesseurs", pfJoursApresMidi, "JoursEcourtesApresMidi"),
    BV_PF_BORNE("TOrdreModifierHeuresEcourteesApresMidiProfesseur",
                "TOrdreModifierHeuresEcourteesApresMidiTableauProfesseurs", pfHeuresApresMidi,
                "HeuresEcourteesApresMidi"),
    // The half-board day set travels as one byte after the inherited request part.
    {"TOrdreModifierJoursConcernesDemiPensionProfesseur", &GenreTableProfesseur, pfoC, F::ModifierChamp,
     pfDemiPension, "JoursConcernesDemiPension", nullptr, {}, nullptr, {}, {}, false, false, true},
    {"TOrdreModifierJoursConcernesDemiPensionTableauProfesseurs", &GenreTableProfesseur, pfoC,
     F::ModifierChampTableau, pfDemiPension, "JoursConcernesDemiPension",
     "TOrdreModifierJoursConcernesDemiPensionProfesseur", {}, nullptr, {}, {}, false, false, true},
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionProfesseur", &GenreTableProfesseur, pfoC,
     F::ModifierChamp, pfDemiPension, "JoursConcernesDemiPension", nullptr, {}, &OrdresProfesseur::AjouterOuRetirerJours,
     pfoProprietesAjout, {}, false, false, true},
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs", &GenreTableProfesseur, pfoC,
     F::ModifierChampTableau, pfDemiPension, "JoursConcernesDemiPension",
     "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionProfesseur", {}, nullptr, pfoProprietesAjout, {}, false,
     false, true},
};
#undef BV_PF_REFERENCE
#undef BV_PF_BORNE
#undef BV_PF_UNITE
#undef BV_PF_CHAMP

// Runs a creation from a complete record without the caller having to build the order;
// pfoCreerParDefaut uses it for both default teachers. It returns whether the creation succeeded,
// and resultat may be null when the caller does not want the details.
bool CreerProfesseurSurModele(TNetGenre* table, const TypeProfesseur& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  // Cleared before anything can return, so that a caller never reads an old pointer, even when the
  // table is null and the function answers false.
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  // The name must match the row of OrdresDesProfesseurs whose form is F::CreerSurModele, as it is
  // this form that takes its values from Modele.
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableProfesseur, "TOrdreCreerProfesseurSurModele", table, mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre)) {
    // The whole record is copied as raw bytes, sizeof modele of them, so the order holds its own
    // copy and does not depend on the caller's variable. This requires TypeProfesseur to stay
    // trivially copyable: a member such as std::string would make the copy invalid.
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(octets, octets + sizeof modele);
  }
  // The order is not used again after this call, which supplies both the returned value and the
  // content of resultat.
  return ExecuterCreationGenre(ordre, resultat);
}

}  // namespace brevanor
