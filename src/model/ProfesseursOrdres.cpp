// The rows of the teacher orders: the default teachers, the creations, the deletion and the
// field orders, on the generic pattern.
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "model/OrdresGenres.h"
#include "model/PositionGardee.h"
#include "model/Professeurs.h"
#include "model/ProfesseursInterne.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"

namespace brevanor {

namespace {

// The empty teacher, then the not-designated teacher, each when missing; a failure is kept
// under code 7 and the other is still tried.
TResultat* pfoCreerParDefaut(TOrdreDBReseauModal* o) {
  // The cast gives null for a table of another type. With that, or with no cursor, nothing is
  // created and the answer is null, the same as when both teachers were already there.
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  TNetBase* base = o->Base();
  TResultatParCode* cumul = nullptr;
  // Both teachers go through this lambda, which adds to the shared cumul, so a failure on the
  // first does not stop the second from being tried.
  const auto creer = [&](const TypeProfesseur& modele) {
    TResultatParCode* r = nullptr;
    // The guard lives as long as one call of the lambda, so each creation has its own and the
    // first is gone before the second teacher is looked up.
    const TPositionGardee garde(t);
    // A creation that fails without giving a result takes the else branch, so it leaves no trace
    // in cumul.
    if (!CreerProfesseurSurModele(t, modele, &r, o->GetMode()) && r != nullptr)
      (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleProfesseur, 7, NumeroAucun);
    else
      Liberer(r);
  };
  // A number of 0 means that the teacher is missing. This test makes the order repeatable: run
  // again once both teachers exist, it creates nothing.
  if (TAccesProfesseurs::NumeroVide(base) == 0) {
    TypeProfesseur vide;
    TAccesProfesseurs::InitialiserArticle(base, vide);
    creer(vide);
  }
  if (TAccesProfesseurs::NumeroNonDesigne(base) == 0) {
    TypeProfesseur nonDesigne;
    TAccesProfesseurs::InitialiserArticle(base, nonDesigne);
    // The name and the occurrence count are set after InitialiserArticle has prepared the record,
    // so the model carries these values and not the initial ones.
    EcrireTexteCourt(&nonDesigne.Nom, LongueurNomProfesseur, TAccesProfesseurs::NomNonDesigne());
    nonDesigne.NombreDOccurences = OccurencesProfesseurNonDesigne;
    creer(nonDesigne);
  }
  return cumul;
}

// These two fields are parameters 0 and 1 of the creation order, so the boolean declared just
// below is parameter 2, the index that pfoCreer reads. Adding a field here shifts that index.
constexpr std::array<std::uint8_t, 2> pfoCreation{pfNom, pfPrenom};
constexpr TProprieteDeclaree pfoProprietesCreation[] = {
    {"AvecCreationInfosProfesseur", "BOOLEAN", tkEnumeration, nullptr, true, -1}};

// The creation from the name and first name; once it succeeded and when asked, the new teacher's
// administrative record is made in the order's mode, its result dropped.
TResultat* pfoCreer(TOrdreDBReseauModal* o) {
  // The cast is unchecked. It holds because the one row that names this function has the form
  // F::Creer, and it would not hold on a row whose order is not a TOrdreGenreCreation.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // The generic creation must run first, since GetNumeroCree is read from it further down.
  TResultat* r = c->TraiterSelonForme();
  // A failure is handed back as it is. In the other two cases, option not asked or order without
  // writing, r is null and the order ends as a success.
  if (r != nullptr || !o->GetBooleen(2) || !o->AvecEcriture()) return r;
  TNetGenre* infos = TableDuGenre(o->Base(), "INFOSPROFESSEUR");
  const TGenreTable* genre = GenreParNom("INFOSPROFESSEUR");
  // The teacher is already created here, so a base without the administrative table, or a missing
  // number, still ends as a success.
  if (infos == nullptr || genre == nullptr || c->GetNumeroCree() == 0) return nullptr;
  const TPositionGardee garde(dynamic_cast<TNetGenre*>(o->Table()));
  TOrdreDBReseauModal* creation = CreerOrdreGenre(*genre, "TOrdreCreerInfosProfesseur", infos, o->GetMode());
  if (creation == nullptr) return nullptr;
  // The new teacher's number is the first parameter of the second order, which ties the
  // administrative record to that teacher.
  creation->SetCardinal(0, c->GetNumeroCree());
  TResultatParCode* ignore = nullptr;
  (void)creation->ExecuterEnLocalEtCumuler(ignore, ModuleProfesseur, 0, 0);
  // The gathered result has no reader, so it is released here. Returning null then means that a
  // failure on the administrative record is not reported to whoever asked for the teacher.
  Liberer(ignore);
  return nullptr;
}

using F = FormeOrdre;
// One view of the teacher fields serves all the rows below, so their field constants all refer to
// the same declaration.
constexpr std::span<const TChampGenre> pfoC{ChampsDesProfesseurs};
}  // namespace

// Each use yields two rows, the order on one teacher and then the order on an array of teachers,
// with the same field and parameter name. The array row also ends with the unit order's class
// name, as the row of TOrdreSupprimerTableauDeProfesseurs does by hand.
#define BV_PF_CHAMP(unite, tableau, champ, parametre)                                          \
  {unite, &GenreTableProfesseur, pfoC, F::ModifierChamp, champ, parametre},         \
      {tableau, &GenreTableProfesseur, pfoC, F::ModifierChampTableau, champ, parametre, unite}
// Nine rows are written out and nineteen macro uses give two each, so 9 + 38 = 47 rows. The
// declared size must follow: a smaller one does not compile, while a larger one compiles and
// leaves default rows at the end. With constinit the table is ready before any dynamic
// initialisation can read it.
constinit const TClasseOrdreGenre OrdresDesProfesseurs[NombreOrdresProfesseur] = {
    {"TOrdreCreerProfesseursParDefaut", &GenreTableProfesseur, pfoC, F::ParDefaut, -1, nullptr, nullptr,
     {}, &pfoCreerParDefaut},
    {"TOrdreCreerProfesseurSurModele", &GenreTableProfesseur, pfoC, F::CreerSurModele},
    {"TOrdreCreerProfesseur", &GenreTableProfesseur, pfoC, F::Creer, -1, nullptr, nullptr, pfoCreation, &pfoCreer,
     pfoProprietesCreation},
    {"TOrdreModifierProfesseurSurModele", &GenreTableProfesseur, pfoC, F::ModifierSurModele},
    {"TOrdreSupprimerProfesseur", &GenreTableProfesseur, pfoC, F::Supprimer},
    {"TOrdreSupprimerTableauDeProfesseurs", &GenreTableProfesseur, pfoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerProfesseur"},
    {"TOrdreModifierNomProfesseur", &GenreTableProfesseur, pfoC, F::ModifierChamp, pfNom, "Nom"},
    {"TOrdreModifierPrenomProfesseur", &GenreTableProfesseur, pfoC, F::ModifierChamp, pfPrenom, "Prenom"},
    {"TOrdreModifierCiviliteProfesseur", &GenreTableProfesseur, pfoC, F::ModifierChamp, pfCivilite,
     "NumeroCivilite"},
    BV_PF_CHAMP("TOrdreModifierDisciplineProfesseur", "TOrdreModifierDisciplineTableauProfesseurs", pfDiscipline,
                "NumeroDiscipline"),
    BV_PF_CHAMP("TOrdreModifierStatutProfesseur", "TOrdreModifierStatutTableauProfesseurs", pfStatut, "NumeroStatut"),
    BV_PF_CHAMP("TOrdreModifierEtablissementVSProfesseur", "TOrdreModifierEtablissementVSTableauProfesseurs",
                pfEtablissementVS, "NumeroEtablissementVS"),
    BV_PF_CHAMP("TOrdreModifierMatierePrefProfesseur", "TOrdreModifierMatierePrefTableauProfesseurs", pfMatiere,
                "NumeroMatierePref"),
    BV_PF_CHAMP("TOrdreModifierNombreDOccurencesProfesseur", "TOrdreModifierNombreDOccurencesTableauProfesseurs",
                pfOccurences, "NombreDOccurences"),
    BV_PF_CHAMP("TOrdreModifierMaxHeuresParJourProfesseur", "TOrdreModifierMaxHeuresParJourTableauProfesseurs",
                pfMaxJour, "MaxHeuresParJour"),
    BV_PF_CHAMP("TOrdreModifierMaxHeuresMatinProfesseur", "TOrdreModifierMaxHeuresMatinTableauProfesseurs", pfMaxMatin,
                "MaxHeuresMatin"),
    BV_PF_CHAMP("TOrdreModifierMaxHeuresApresMidiProfesseur", "TOrdreModifierMaxHeuresApresMidiTableauProfesseurs",
                pfMaxApresMidi, "MaxHeuresApresMidi"),
    BV_PF_CHAMP("TOrdreModifierJoursEcourtesMatinProfesseur", "TOrdreModifierJoursEcourtesMatinTableauProfesseurs",
                pfJoursMatin, "JoursEcourtesMatin"),
    BV_PF_CHAMP("TOrdreModifierHeuresEcourteesMatinProfesseur",
                "TOrdreModifierHeuresEcourteesMatinTableauProfesseurs", pfHeuresMatin, "HeuresEcourteesMatin"),
    BV_PF_CHAMP("TOrdreModifierJoursEcourtesApresMidiProfesseur",
                "TOrdreModifierJoursEcourtesApresMidiTableauProfesseurs", pfJoursApresMidi, "JoursEcourtesApresMidi"),
    BV_PF_CHAMP("TOrdreModifierHeuresEcourteesApresMidiProfesseur",
                "TOrdreModifierHeuresEcourteesApresMidiTableauProfesseurs", pfHeuresApresMidi,
                "HeuresEcourteesApresMidi"),
    BV_PF_CHAMP("TOrdreModifierQuotiteServiceProfesseur", "TOrdreModifierQuotiteServiceTableauProfesseurs",
                pfQuotiteService, "QuotiteService"),
    BV_PF_CHAMP("TOrdreModifierTravailEnDemiJourneeProfesseur", "TOrdreModifierTravailEnDemiJourneeTableauProfesseurs",
                pfDemiJournee, "TravailEnDemiJournee"),
    BV_PF_CHAMP("TOrdreModifierMaxMatinsTravaillesProfesseur", "TOrdreModifierMaxMatinsTravaillesTableauProfesseurs",
                pfMaxMatins, "MaxMatinsTravailles"),
    BV_PF_CHAMP("TOrdreModifierMaxApresMidisTravaillesProfesseur",
                "TOrdreModifierMaxApresMidisTravaillesTableauProfesseurs", pfMaxApresMidis, "MaxApresMidisTravailles"),
    BV_PF_CHAMP("TOrdreModifierJoursLibresGarantisProfesseur", "TOrdreModifierJoursLibresGarantisTableauProfesseurs",
                pfJoursLibres, "JoursLibresGarantis"),
    BV_PF_CHAMP("TOrdreModifierDemiJoursLibresGarantisProfesseur",
                "TOrdreModifierDemiJoursLibresGarantisTableauProfesseurs", pfDemiJoursLibres, "DemiJoursLibresGarantis"),
    BV_PF_CHAMP("TOrdreModifierJoursConcernesDemiPensionProfesseur",
                "TOrdreModifierJoursConcernesDemiPensionTableauProfesseurs", pfDemiPension,
                "JoursConcernesDemiPension"),
};
#undef BV_PF_CHAMP

bool CreerProfesseurSurModele(TNetGenre* table, const TypeProfesseur& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  // Cleared before any exit, so the caller never reads an old pointer after a refusal.
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableProfesseur, "TOrdreCreerProfesseurSurModele", table, mode);
  // The cast is also null for a null order, so the model is filled only in an order that exists
  // and is a creation. In each case the order goes on to ExecuterCreationGenre, whose answer is
  // returned.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre)) {
    // The model travels as its raw memory bytes, so TypeProfesseur must stay a plain structure
    // without pointers to owned data. The bytes are copied, so the order does not depend on the
    // caller's record.
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(octets, octets + sizeof modele);
  }
  return ExecuterCreationGenre(ordre, resultat);
}

}  // namespace brevanor
