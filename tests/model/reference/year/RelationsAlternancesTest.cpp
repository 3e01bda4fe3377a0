// Alternation-period-calendar relations on a base with alternations, periods and calendars
// as test kinds and the alternation services faked.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/GenresEssai.h"
#include "model/OutilsAlternances.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFamilles.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {


// Supplies the number of the empty alternation to the code under test, which asks for it through
// the reference service and not through a constant. The fixture below stores a real alternation
// record and puts its number in Vide, so a relation on the empty alternation points at something
// that exists. The tests then create and delete relations on the base and read the effects back
// from the table and from what the faked alternation service recorded.
class TReferencesAlternances : public TFauxReferencesEdt {
 public:
  std::uint32_t AlternanceVide() override { return Vide; }
  std::uint32_t Vide = 0;
};

class RelationsAlternancesEssai : public BaseFamillesEssai {
 protected:
  // The parent runs first because it provides the base and the context used here. The two records
  // must exist before any test, since refs.Vide and services.Annee are the numbers the orders get
  // back as the empty alternation and the annual period. The services are registered by address,
  // so both fakes are members that live as long as the fixture.
  void SetUp() override {
    BaseFamillesEssai::SetUp();
    ASSERT_NE(TableRelationsAlternancePeriodeCalendrier(base), nullptr);
    refs.Vide = AjouterNombre(GenreAlternanceEssai, 0);
    services.Annee = AjouterNombre(GenrePeriode, 0);
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    ServicesAlternances(contexte, 0).Alternances = &services;
  }
  // The context is emptied of its pointer to services before the parent takes the base down.
  void TearDown() override {
    ServicesAlternances(contexte, 0) = {};
    BaseFamillesEssai::TearDown();
  }
  // Registers the alternation under its translation key as well as its weeks, because the annual
  // relations are looked up by standard code. A test can thus choose both what an alternation is
  // called and which weeks it covers.
  std::uint32_t Alternance(const char* cle, const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t a = AjouterNombre(GenreAlternanceEssai, 1);
    services.Codes[cle] = a;
    services.Domaines[a] = semaines;
    return a;
  }
  // Stores the record directly, without CreerRelationAlternancePeriodeCalendrier, so a test can
  // set up its starting state without that function's checks or results.
  std::uint32_t Relation(std::uint32_t a, std::uint32_t p, std::uint32_t c) {
    TypeRelationAlternancePeriodeCalendrier r;
    r.NumeroAlternance = a;
    r.NumeroPeriode = p;
    r.NumeroCalendrier = c;
    return Ajouter(GenreRelationAlternancePeriodeCalendrier, &r);
  }
  std::size_t Nombre() { return RelationsAlternancePeriodeCalendrier(base).size(); }
  bool Existe(std::uint32_t a, std::uint32_t p, std::uint32_t c) {
    return ChercherRelationAlternancePeriodeCalendrier(base, a, p, c) != 0;
  }
  // Turns an outcome into {secondary code, number}, with {0, 0} for success. It also checks that
  // success and result agree: a failure with no result, or a success carrying an error, fails the
  // test. It frees r, so the caller must not read that pointer again.
  static std::pair<std::uint32_t, std::uint32_t> Code2(bool succes, TResultatParCode* r) {
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    if (!succes && r != nullptr) {
      EXPECT_EQ(r->GetCode(), ModuleRelationAlternancePeriodeCalendrier);
      c = {r->GetCodeSecondaire(), r->GetNumero()};
    }
    EXPECT_EQ(succes, r == nullptr || !r->EstErreur());
    Liberer(r);
    return c;
  }
  std::pair<std::uint32_t, std::uint32_t> Supprimer(std::uint32_t n, bool forcer, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerRelationAlternancePeriodeCalendrier(base, n, forcer, &r, mode);
    return Code2(ok, r);
  }

  TFaussesAlternances services;
  TReferencesAlternances refs;
};

// Calendar 0 means no calendar and is accepted, while 77 is a number no record has. Each missing
// reference has its own code: 29 for the alternation, 28 for the period, 18 for the calendar.
TEST_F(RelationsAlternancesEssai, CreationExistanteOuReferenceManquante) {
  const std::uint32_t a = AjouterNombre(GenreAlternanceEssai, 1);
  TResultatParCode* r = nullptr;
  bool ok = CreerRelationAlternancePeriodeCalendrier(base, a, services.Annee, 0, &r);
  EXPECT_EQ(Code2(ok, r), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
  const std::uint32_t n = ChercherRelationAlternancePeriodeCalendrier(base, a, services.Annee, 0);
  ASSERT_NE(n, 0u);
  ok = CreerRelationAlternancePeriodeCalendrier(base, a, services.Annee, 0, &r);
  // A duplicate is refused with 37 and the number of the relation already there, which is why n is
  // looked up first.
  EXPECT_EQ(Code2(ok, r), (std::pair<std::uint32_t, std::uint32_t>{37, n}));
  EXPECT_EQ(Nombre(), 1u);
  ok = CreerRelationAlternancePeriodeCalendrier(base, 77, services.Annee, 0, &r);
  EXPECT_EQ(Code2(ok, r).first, 29u);
  ok = CreerRelationAlternancePeriodeCalendrier(base, a, 77, 0, &r);
  EXPECT_EQ(Code2(ok, r).first, 28u);
  ok = CreerRelationAlternancePeriodeCalendrier(base, a, services.Annee, 77, &r);
  EXPECT_EQ(Code2(ok, r).first, 18u);
  EXPECT_EQ(Nombre(), 1u);
}

TEST_F(RelationsAlternancesEssai, RelationParDefautProtegee) {
  const std::uint32_t n = Relation(refs.Vide, services.Annee, 0);
  EXPECT_EQ(Supprimer(n, false), (std::pair<std::uint32_t, std::uint32_t>{38, n}));
  EXPECT_EQ(Nombre(), 1u);
  // A refused deletion must not touch the weeks of the alternation either.
  EXPECT_TRUE(services.Modifies.empty());
  EXPECT_EQ(Supprimer(n, true).first, 0u);
  EXPECT_EQ(Nombre(), 0u);
  // The forced deletion writes the weeks back once. No computed weeks were set for this
  // alternation, so the domain written is empty.
  ASSERT_EQ(services.Modifies.size(), 1u);
  EXPECT_EQ(std::get<0>(services.Modifies[0]), refs.Vide);
  EXPECT_TRUE(std::get<1>(services.Modifies[0]).EstVide());
}

TEST_F(RelationsAlternancesEssai, SuppressionNettoieEtRemetLesSemaines) {
  const std::uint32_t c = CalendrierEssai(base, 1);
  const std::uint32_t p1 = AjouterNombre(GenrePeriode, 1), p2 = AjouterNombre(GenrePeriode, 2);
  const std::uint32_t a = AjouterNombre(GenreAlternanceEssai, 1), b = AjouterNombre(GenreAlternanceEssai, 2);
  const std::uint32_t r1 = Relation(a, p1, c), r2 = Relation(a, p2, c);
  (void)Relation(b, p1, c);
  (void)Relation(refs.Vide, p1, c);
  services.Calcules[a] = TypeDomaineHebdomadaire::Intervalle(1, 10);
  EXPECT_EQ(Supprimer(r2, false).first, 0u);
  // a's last relation in c goes: b on p1 has no other relation in c.
  EXPECT_FALSE(TableRelationsAlternancePeriodeCalendrier(base)->Existe(r1));
  // Four relations less r2 and the cleaned-up r1 leave two: b and the empty alternation, both on
  // p1.
  EXPECT_EQ(Nombre(), 2u);
  // Two relations of a go, yet its weeks are written only once, with the value placed in Calcules.
  ASSERT_EQ(services.Modifies.size(), 1u);
  EXPECT_EQ(std::get<0>(services.Modifies[0]), a);
  EXPECT_EQ(std::get<1>(services.Modifies[0]), TypeDomaineHebdomadaire::Intervalle(1, 10));
}

TEST_F(RelationsAlternancesEssai, SuppressionToutOuRien) {
  const std::uint32_t c = CalendrierEssai(base, 1);
  const std::uint32_t p1 = AjouterNombre(GenrePeriode, 1), p2 = AjouterNombre(GenrePeriode, 2);
  const std::uint32_t a = AjouterNombre(GenreAlternanceEssai, 1), b = AjouterNombre(GenreAlternanceEssai, 2);
  (void)Relation(a, p1, c);
  const std::uint32_t r2 = Relation(a, p2, c);
  (void)Relation(b, p1, c);
  // The service refuses the new weeks, which makes the deletion fail after relations were already
  // due to go. All three must still be there, including a on p1.
  services.Refuser = true;
  EXPECT_EQ(Supprimer(r2, false), (std::pair<std::uint32_t, std::uint32_t>{9, r2}));
  EXPECT_EQ(Nombre(), 3u);  // neither the relation nor its clean-up stays
}

TEST_F(RelationsAlternancesEssai, RelationsAnnuellesDesQuatreAlternancesStandards) {
  const std::uint32_t c = CalendrierEssai(base, 1);
  const std::uint32_t h = Alternance("WinAlternanceH", {});
  const std::uint32_t q = Alternance("WinAlternanceQ", TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t q1 = Alternance("WinAlternanceQ1", TypeDomaineHebdomadaire::Intervalle(1, 10));
  // T1 has the same empty weeks as H but gets no relation, so the weeks alone do not decide which
  // alternations are taken.
  const std::uint32_t autre = Alternance("WinAlternanceT1", {});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerRelationsAlternancesAnnuellesCalendrier(base, c, &r)) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t p = services.Annee;
  EXPECT_TRUE(Existe(refs.Vide, p, c));
  EXPECT_TRUE(Existe(h, p, c));
  EXPECT_TRUE(Existe(q, p, c));
  EXPECT_FALSE(Existe(q1, p, c));
  EXPECT_FALSE(Existe(autre, p, c));
  EXPECT_EQ(Nombre(), 3u);
  EXPECT_TRUE(CreerRelationsAlternancesAnnuellesCalendrier(base, c, &r));  // nothing more
  EXPECT_EQ(Nombre(), 3u);
  EXPECT_FALSE(CreerRelationsAlternancesAnnuellesCalendrier(base, 77, &r));
  // The error carries the calendar number asked for, here 77, and not a relation number.
  EXPECT_EQ(Code2(false, r), (std::pair<std::uint32_t, std::uint32_t>{18, 77}));
  // The default relations: those of no calendar.
  EXPECT_TRUE(ExecuterOrdreGenre(
      OrdreRelationAlternancePeriodeCalendrier(base, "TOrdreCreerRelationsAlternancePeriodeCalendrierParDefaut", 0),
      &r));
  EXPECT_TRUE(Existe(refs.Vide, p, 0));
  EXPECT_TRUE(Existe(h, p, 0));
  // Three relations of calendar c plus three of calendar 0 make six.
  EXPECT_EQ(Nombre(), 6u);
}

// An order form made concrete, running nothing.
template <class T>
struct TFormeConcrete : T {
  using T::T;
  // Lets the abstract forms be instantiated so that their stored parameters can be read; the order
  // itself is not run.
  TResultat* Traiter() override { return nullptr; }
};

TEST_F(RelationsAlternancesEssai, FormesDesOrdresCoupentLesTextes) {
  TNetGenre* t = Table(GenreAlternanceEssai);
  auto creer = CreerPossede<TFormeConcrete<TCustomOrdreCreerAlternance>>(t, "ABCDE", 0, TypeDomaineHebdomadaire::Intervalle(1, 2), 3, 4);
  EXPECT_EQ(creer->GetChaine(0), "ABC");
  // The last two constructor arguments, 3 then 4, are stored the other way round: slot 1 holds 4
  // and slot 2 holds 3.
  EXPECT_EQ(creer->GetCardinal(1), 4u);
  EXPECT_EQ(creer->GetCardinal(2), 3u);
  EXPECT_EQ(TMethodesDomaine::DepuisInt64(creer->GetInt64(3)), TypeDomaineHebdomadaire::Intervalle(1, 2));
  EXPECT_EQ(CreerPossede<TFormeConcrete<TCustomOrdreModifierCodeAlternance>>(t, "QQ12", 0)->GetChaine(0), "QQ1");
  const std::string long30(30, 'c');
  EXPECT_EQ(CreerPossede<TFormeConcrete<TCustomOrdreCreerCalendrier>>(t, long30, 0, 2, 1)->GetChaine(0), std::string(25, 'c'));
  EXPECT_EQ(CreerPossede<TFormeConcrete<TCustomOrdreModifierLibelleCalendrier>>(t, "Année", 0)->GetChaine(0), "Année");
  EXPECT_EQ(CreerPossede<TFormeConcrete<TOrdreDBReseauUnitaireModifierGenreAnnee>>(t, 0, 2)->GetEntier(0), 2);
  // The cut counts characters, not bytes: in UTF-8 the three kept letters take 2 + 1 + 2 = 5
  // bytes, and a cut at 3 bytes would leave only two letters.
  EXPECT_EQ(TexteCoupe("éléve", 3), "élé");
}

TEST_F(RelationsAlternancesEssai, CalendrierVoyageParIdent) {
  const std::uint32_t premier = CalendrierEssai(base, 1);
  // Deleting the first calendar before creating the second keeps number and ident from simply
  // advancing together, so confusing one with the other would show.
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreCalendrier)->Curseur(), premier));
  const std::uint32_t c = CalendrierEssai(base, 2);  // a freed slot, a new ident
  TPossede<TOrdreCreerRelationsAlternancesAnnuellesCalendrier> o(OrdreCreerRelationsAlternancesAnnuellesCalendrier(base, c, 0));
  TPossede<TOrdreDBReseauModal> lu = Voyage(o.get());
  EXPECT_EQ(lu->GetCardinal(0), c);
  EXPECT_FALSE(lu->GetErreurConversion());
  // The conversion for the journey must leave the sender's own order with the calendar number.
  EXPECT_EQ(o->GetCardinal(0), c);
  TPossede<TOrdreCreerRelationsAlternancesAnnuellesCalendrier> manquant(
      OrdreCreerRelationsAlternancesAnnuellesCalendrier(base, 77, 0));
  (void)Voyage(manquant.get());
  EXPECT_TRUE(manquant->GetErreurConversion());  // a calendar without ident does not travel
  // The orders only travelled and were not executed, so no relation was created.
  EXPECT_EQ(Nombre(), 0u);
}

}  // namespace
