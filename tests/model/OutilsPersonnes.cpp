#include "model/OutilsPersonnes.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "core/services/Qo.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

namespace {

// The last argument of each field is its place in the network record: 0, 4, 8 and 12, hence the 16
// bytes declared as TailleReseau below. Position has no field, so memory offsets and network
// offsets differ.
#define BV_PE_CHAMPS(nom, a, b, c)                                \
  constexpr std::array nom {                                      \
    ChampEntier("Ident", offsetof(TypeDependantEssai, Ident), 0), \
        ChampEntier(a, offsetof(TypeDependantEssai, A), 4),       \
        ChampEntier(b, offsetof(TypeDependantEssai, B), 8),       \
        ChampEntier(c, offsetof(TypeDependantEssai, C), 12)       \
  }
// The names matter beyond this table: when another kind holds the registered name, the Dependant
// helper copies A, B and C into that kind's fields by these names and skips a name it doesn't
// find.
BV_PE_CHAMPS(personnesConvocation, "RessourceConvoquee", "GenreConvoque", "ConseilDeClasse");
BV_PE_CHAMPS(personnesIndisponibilite, "ParticipantConseil", "GenreParticipant", "SessionConseil");
BV_PE_CHAMPS(personnesDestinataire, "Destinataire", "GenreDestinataire", "Numero");
BV_PE_CHAMPS(personnesElement, "Element", "GenreElement", "Numero");
BV_PE_CHAMPS(personnesRencontre, "PointeurEleve", "Numero", "Session");
BV_PE_CHAMPS(personnesLienRencontre, "NumeroRencontre", "NumeroResponsable", "Numero");
#undef BV_PE_CHAMPS

// A deletion of a dependant: refused (its kind, 9, N) when its third number says so.
TResultat* personnesSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  auto* t = static_cast<TNetGenre*>(o->Table());
  // The module comes from the table the order works on, so one function serves six kinds. Refusing
  // sent mail 12, for example, reports (982, 9, 12).
  return o->TraiterForme(t->Genre().Module, 9, n, [&] {
    o->AllerAExistant(n);
    TypeDependantEssai d;
    // A record made with 4242 as its third number is refused here. The test comes before the
    // AvecEcriture check, so a run that doesn't write is refused as well.
    if (TypeQo::LireArticle(t->Curseur(), n, &d) && d.C == RefusDependantEssai) LeverErreurParCode(9, n);
    if (!o->AvecEcriture()) return;
    o->EcrireSuppression(n);
  });
}

// Each meeting of the array loses its links with the guardian, and goes when no guardian is
// left.
TResultat* personnesRencontreOuDetacher(TOrdreDBReseauModal* o) {
  const std::uint32_t rencontre = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // Index 0 is NumeroResponsable, the single property declared in personnesProprietesResponsable.
  // Adding a property ahead of it would shift this index.
  const std::uint32_t responsable = o->GetCardinal(0);
  return o->TraiterForme(GenresDependantsEssai[DependantRencontre].Module, 9, rencontre, [&] {
    o->AllerAExistant(rencontre);
    if (!o->AvecEcriture()) return;
    TNetGenre* liens = TableDuGenre(o->Base(), "RELATIONRENCONTRERESPONSABLE");
    bool autre = false;
    // With links to guardians 5 and 8, detaching 5 deletes its link and sets autre because of 8,
    // so the meeting stays. Detaching 8 afterwards finds no other guardian and the meeting goes.
    for (std::uint32_t l : ArticlesReferencant(liens, "NumeroRencontre", rencontre)) {
      std::uint32_t r = 0;
      (void)LireNombreChampGenre(liens, l, "NumeroResponsable", r);
      // A link that refuses its deletion raises here, so the meeting's own deletion below isn't
      // reached.
      if (r == responsable)
        TResultatParCode::LeverSiErreur(liens->Detruire(l));
      else
        autre = true;
    }
    // This has to wait for the whole loop, since a later link may still name another guardian. A
    // meeting with no link at all leaves autre false and is deleted too.
    if (!autre) TResultatParCode::LeverSiErreur(static_cast<TNetGenre*>(o->Table())->Detruire(rencontre));
  });
}
constexpr TProprieteDeclaree personnesProprietesResponsable[] = {
    {"NumeroResponsable", "CARDINAL", tkInteger, nullptr, true, -1}};

using F = FormeOrdre;
// The unit name is joined to its prefixes as adjacent literals, so the array order names exactly
// the single deletion declared above it. "CourrierEnvoye" gives "TOrdreCreerCourrierEnvoyeEssai"
// and "TOrdreSupprimerCourrierEnvoye".
#define BV_PE_ORDRES(nom, indice, champs, unite, tableau)                                                      \
  constinit const TClasseOrdreGenre nom[] = {                                                                   \
      {"TOrdreCreer" unite "Essai", &GenresDependantsEssai[indice], champs, F::CreerSurModele},                \
      {"TOrdreSupprimer" unite, &GenresDependantsEssai[indice], champs, F::Unitaire, -1, nullptr, nullptr, {},   \
       &personnesSupprimer},                                                                                    \
      {tableau, &GenresDependantsEssai[indice], champs, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimer" unite}}
BV_PE_ORDRES(personnesOrdresConvocations, DependantConvocation, personnesConvocation, "ConvocationConseil",
             "TOrdreSupprimerTableauDeConvocationsConseil");
BV_PE_ORDRES(personnesOrdresIndisponibilites, DependantIndisponibilite, personnesIndisponibilite,
             "IndisponibiliteParticipantConseil", "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil");
BV_PE_ORDRES(personnesOrdresCourriers, DependantCourrier, personnesDestinataire, "CourrierEnvoye",
             "TOrdreSupprimerTableauDeCourrierEnvoyes");
BV_PE_ORDRES(personnesOrdresDisponibilites, DependantDisponibilite, personnesElement, "DisponibiliteRencontre",
             "TOrdreSupprimerTableauDeDisponibilitesRencontre");
BV_PE_ORDRES(personnesOrdresLiensRencontres, DependantLienRencontre, personnesLienRencontre,
             "RelationRencontreResponsable", "TOrdreSupprimerTableauDeRelationsRencontreResponsable");
#undef BV_PE_ORDRES
// Meetings carry two orders beyond the macro's three. The last one names
// TOrdreRencontreOuDetacherResponsable as its order per meeting, and both declare the same
// property list, which holds the guardian to detach.
constinit const TClasseOrdreGenre personnesOrdresRencontres[] = {
    {"TOrdreCreerRencontreEssai", &GenresDependantsEssai[DependantRencontre], personnesRencontre, F::CreerSurModele},
    {"TOrdreSupprimerRencontre", &GenresDependantsEssai[DependantRencontre], personnesRencontre, F::Unitaire, -1,
     nullptr, nullptr, {}, &personnesSupprimer},
    {"TOrdreSupprimerTableauDeRencontres", &GenresDependantsEssai[DependantRencontre], personnesRencontre,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRencontre"},
    {"TOrdreRencontreOuDetacherResponsable", &GenresDependantsEssai[DependantRencontre], personnesRencontre,
     F::Unitaire, -1, nullptr, nullptr, {}, &personnesRencontreOuDetacher, personnesProprietesResponsable},
    {"TOrdreSupprimerTableauRencontreOuDetacherResponsable", &GenresDependantsEssai[DependantRencontre],
     personnesRencontre, F::Tableau, -1, nullptr, "TOrdreRencontreOuDetacherResponsable", {}, nullptr,
     personnesProprietesResponsable},
};

}  // namespace

#define BV_PE_GENRE(reseau, classe, module, champs, ordres)                                              \
  TGenreTable {                                                                                         \
    .Nom = reseau, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TypeDependantEssai), \
    .TailleReseau = 16, .Champs = champs, .Ordres = ordres                                               \
  }
// Entries must keep the sequence of the Dependant... enumerators: the order tables above and the
// Dependant helper index this array by them, so a swap would tie orders to the wrong kind.
constinit const TGenreTable GenresDependantsEssai[NombreDependantsEssai] = {
    BV_PE_GENRE("CONVOCATIONCONSEIL", "TNetConvocationConseilEssai", 980, personnesConvocation,
                personnesOrdresConvocations),
    BV_PE_GENRE("INDISPONIBILITEPARTICIPANTCONSEIL", "TNetIndisponibiliteParticipantConseilEssai", 981,
                personnesIndisponibilite, personnesOrdresIndisponibilites),
    BV_PE_GENRE("COURRIERENVOYE", "TNetCourrierEnvoyeEssai", 982, personnesDestinataire, personnesOrdresCourriers),
    BV_PE_GENRE("DISPONIBILITERENCONTRE", "TNetDisponibiliteRencontreEssai", 984, personnesElement,
                personnesOrdresDisponibilites),
    BV_PE_GENRE("RENCONTRE", "TNetRencontreEssai", 985, personnesRencontre, personnesOrdresRencontres),
    BV_PE_GENRE("RELATIONRENCONTRERESPONSABLE", "TNetRelationRencontreResponsableEssai", 986, personnesLienRencontre,
                personnesOrdresLiensRencontres),
};
#undef BV_PE_GENRE


void EnregistrerGenresPersonnesEssai() {
  const auto enregistrer = [](const TGenreTable& g) {
    // Checking the name first makes repeated calls harmless, as each fixture's SetUp calls this
    // again.
    if (GenreParNom(g.Nom) == nullptr) {
      // ASSERT_TRUE returns from the lambda only, so after a failure the loop below still tries
      // the remaining kinds.
      ASSERT_TRUE(EnregistrerGenre(g)) << g.Nom << " " << DefautDeclaration(g);
    }
  };
  InitialiserPeriodesSessionConseil();
  InitialiserSessionsConseil();
  InitialiserConseilsDeClasse();
  // The system's own kinds of convocations and participant unavailabilities stand in their
  // stand-ins' places.
  InitialiserConvocationsConseil();
  InitialiserIndisponibilitesParticipantConseil();
  for (const TGenreTable& g : GenresDependantsEssai) enregistrer(g);
}

std::uint32_t BasePersonnesEssai::SessionConseilEssai(double dernierJour, std::int32_t places,
                                                     std::uint32_t placesParJour) {
  TResultatParCode* r = nullptr;
  // Done before the session is prepared and created, and only when the base has no default period,
  // so later sessions reuse the first one's.
  if (TPeriodeSessionConseil::PeriodeParDefaut(base) == 0) {
    EXPECT_TRUE(CreerPeriodesSessionConseilParDefaut(base, &r));
  }
  TypeSessionConseil s = TSessionConseil::ArticleVierge(base);
  // The label follows the record count: "Session 1" in an empty table, "Session 3" when two exist.
  const std::uint32_t rang = TSessionConseil::Table(base)->NombreArticles() + 1;
  EcrireTexteCourt(&s.Libelle, LargeurLibelleSessionConseil, "Session " + std::to_string(rang));
  // Start and end are the same day, so the session lasts one day.
  s.DateDebut = s.DateFin = dernierJour;
  // With zero or negative places, the blank record's own values are kept and placesParJour is
  // ignored. Passing 16 and 8 sets PlacesDansSession to 16 and DureeParJour to 8.
  if (places > 0) {
    s.PlacesDansSession = places;
    s.DureeParJour = placesParJour;
  }
  std::uint32_t cree = 0;
  EXPECT_TRUE(CreerSessionConseilSurModele(base, s, &r, 0, &cree));
  return cree;
}

std::uint32_t BasePersonnesEssai::ConseilEssai(std::uint32_t session) {
  TypeConseilDeClasse c = TConseilDeClasse::ArticleVierge();
  c.Session = session;
  // Gives councils distinct course numbers as they are added: 1000 for the first, 1001 for the
  // second. No course record is made for them.
  c.Cours = 1000 + TConseilDeClasse::Table(base)->NombreArticles();
  return Ajouter(GenreConseilDeClasse, &c);
}

}  // namespace brevanor::test
