// Timetable orders: the base number on the wire, the shared wire forms (sets, refusals,
// course lists) with their checked counts, the refusal exception and its travel out of an
// order's work, the walks' triples and the calendar helpers.
#include <gtest/gtest.h>

#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsOrdres.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// Adds a record of value 1 to the table "DEUX" of its base, then refuses with reason 5
// when asked.
class TOrdreEssaiEdt : public TOrdreEmploiDuTemps {
  // Pairs with the BV_DEFINIR_CLASSE line below the class; that line names the same parent, so a
  // change of base class has to be made in both.
  BV_CLASSE(TOrdreEssaiEdt)

 public:
  using TOrdreEmploiDuTemps::TOrdreEmploiDuTemps;
  TResultat* Traiter() override {
    // The record is created before the refusal is thrown, so a refused run has a write to undo.
    // The refusal is collected in Refus and leaves no error behind, while a failed creation leaves
    // the work as an ordinary runtime_error.
    TErreur* e = ExecuterAvecRefus(Refus, [this] {
      auto* table = dynamic_cast<TNetQo*>(NetBase()->TableParNom("DEUX"));
      TArticleDeuxNombres a;
      a.Valeur = 1;
      std::uint32_t n = 0;
      if (TErreur* err = table->Creer(&a, n)) throw std::runtime_error(err->Message());
      if (Refuser) throw ETransmetteurRefus(5);
    });
    return e;
  }
  bool Refuser = false;
  TypeRefusMultiple Refus;
};

}  // namespace

// Stands between two unnamed namespace blocks, directly in brevanor::test; the class is still
// found by its plain name, since an unnamed namespace's members are visible in the one around it.
BV_DEFINIR_CLASSE(TOrdreEssaiEdt, TOrdreEmploiDuTemps)

namespace {

std::vector<std::uint8_t> OctetsDe(TCustomFormatter* f) {
  // The cast is unchecked: it holds only for a formatter that works on a memory stream, as those
  // created here with a null stream do. The bytes come back as a copy and outlive the formatter.
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// A reader used as a temporary lives until the end of the full expression, long enough for one
// read. Several reads in a row need it kept in a variable, so that each starts where the last one
// stopped.
TPossede<TFormatterOrdres> LecteurDe(std::vector<std::uint8_t> octets, TContexteApplication* contexte = nullptr) {
  return CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(std::move(octets)), contexte, true);
}

class OrdreEmploiDuTemps : public BaseOrdres {
 protected:
  void SetUp() override {
    BaseOrdres::SetUp();
    // The services are those of base 0, the number most orders below are created with. They point
    // at the fixture's own fakes, so nothing may use them once the fixture is gone.
    TServicesEmploiDuTemps& s = ServicesEmploiDuTemps(contexte, 0);
    s.Cours = &cours;
    s.Calendriers = &calendriers;
    s.References = &references;
    s.Facade = &facade;
    // Course 7 has ident 70 and calendar 2; course 8 has ident 80 and calendar 3. Idents are what
    // the wire carries, numbers what the orders hold.
    cours.Cours[7] = {70, 2};
    cours.Cours[8] = {80, 3};
  }
  TFauxCoursEdt cours;
  TFauxCalendriersEdt calendriers;
  TFauxReferencesEdt references;
  TFausseFacadeEdt facade;
};

TEST_F(OrdreEmploiDuTemps, LeRefusDePlacementSurLeFil) {
  TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 0u));
  struct Cas {
    TypeRefusPlacement refus;
    std::vector<std::uint8_t> octets;
  };
  // Layout: a 4-byte length K, K bytes of the reason set, one byte, a 4-byte count, then 4 bytes
  // per course ident. The set drops its high zero bytes: empty gives K = 0, 32 gives K = 1, and
  // 0x0102 gives K = 2 with bytes 2, 1. In the last case course 8 goes out as 80 and the unknown
  // 99 as 0.
  for (const Cas& cas : {Cas{{}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                         Cas{{{}, 32, 0}, {1, 0, 0, 0, 32, 0, 0, 0, 0, 0}},
                         Cas{{{8, 99}, 0x0102, 1}, {2, 0, 0, 0, 2, 1, 1, 2, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0}}}) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    ordre->EcrireRefusPlacement(f.get(), cas.refus);
    EXPECT_EQ(OctetsDe(f.get()), cas.octets);
    TypeRefusPlacement lu;
    lu.CoursGenants = {5};  // read into a record that held something: it starts empty
    ordre->LireRefusPlacement(LecteurDe(cas.octets).get(), lu);
    TypeRefusPlacement attendu = cas.refus;
    for (auto& c : attendu.CoursGenants) c = cours.Cours.count(c) ? c : 0;  // a missing course comes back as 0
    EXPECT_EQ(lu, attendu);
  }
}

TEST_F(OrdreEmploiDuTemps, LesComptesLusSontBornes) {
  std::uint8_t valeur[4] = {9, 9, 9, 9};
  // K above the value's size, then K above the bytes left: the read error, the value untouched.
  EXPECT_THROW(fluxemploidutemps::LireEnsemble(LecteurDe({5, 0, 0, 0, 1, 2, 3, 4, 5}).get(), valeur, 4),
               platform::EErreurFlux);
  EXPECT_THROW(fluxemploidutemps::LireEnsemble(LecteurDe({3, 0, 0, 0, 1, 2}).get(), valeur, 4), platform::EErreurFlux);
  // Read as a signed number this length is -1, which an upper bound alone would let through.
  EXPECT_THROW(fluxemploidutemps::LireEnsemble(LecteurDe({0xFF, 0xFF, 0xFF, 0xFF}).get(), valeur, 4),
               platform::EErreurFlux);
  EXPECT_EQ(valeur[0], 9);
  // A good one: zero past K.
  fluxemploidutemps::LireEnsemble(LecteurDe({2, 0, 0, 0, 1, 2}).get(), valeur, 4);
  EXPECT_EQ((std::vector<std::uint8_t>(valeur, valeur + 4)), (std::vector<std::uint8_t>{1, 2, 0, 0}));

  // Counts of cardinal arrays, course lists and refusal arrays beyond the bytes left.
  std::vector<std::uint32_t> cardinaux;
  TypeRefusMultiple refus;
  TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 0u));
  // A count of 0x7FFFFFFF with room for a single cardinal: positive even when signed, and four
  // times it no longer fits in 32 bits, so a check on the product could wrap.
  const std::vector<std::uint8_t> enorme{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  EXPECT_THROW(fluxemploidutemps::LireTableauCardinal(LecteurDe(enorme).get(), cardinaux), platform::EErreurFlux);
  EXPECT_THROW(ordre->LireCours(LecteurDe(enorme).get(), cardinaux), platform::EErreurFlux);
  EXPECT_THROW(TOrdreEmploiDuTemps::LireRefusMultiple(LecteurDe({2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}).get(), refus),
               platform::EErreurFlux);
  EXPECT_THROW(fluxemploidutemps::LireTableauCardinal(LecteurDe({0xFF, 0xFF, 0xFF, 0xFF}).get(), cardinaux),
               platform::EErreurFlux);
  EXPECT_TRUE(refus.empty());

  // Round trips.
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  // The four forms follow one another in one stream with nothing between them, so the reads below
  // must keep this exact order.
  TOrdreEmploiDuTemps::EcrireRefusMultiple(f.get(), {{30, 1}});
  TOrdreEmploiDuTemps::EcrireEnsembleRefus(f.get(), 1u << 14 | 1u << 3);
  fluxemploidutemps::EcrireOctet(f.get(), 200);
  ordre->EcrireCours(f.get(), std::vector<std::uint32_t>{8, 7, 0});
  auto l = LecteurDe(OctetsDe(f.get()));
  TOrdreEmploiDuTemps::LireRefusMultiple(l.get(), refus);
  EXPECT_EQ(refus, (TypeRefusMultiple{{30, 1}}));
  TypeEnsembleRaisonsRefus raisons = 0;
  TOrdreEmploiDuTemps::LireEnsembleRefus(l.get(), raisons);
  EXPECT_EQ(raisons, 1u << 14 | 1u << 3);
  std::uint8_t octet = 0;
  fluxemploidutemps::LireOctet(l.get(), octet);
  EXPECT_EQ(octet, 200);
  ordre->LireCours(l.get(), cardinaux);
  EXPECT_EQ(cardinaux, (std::vector<std::uint32_t>{8, 7, 0}));
}

TEST_F(OrdreEmploiDuTemps, LeNumeroDeBaseSuitRequeteEtReponse) {
  TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 5u));
  // The casts give both entries one common pointer type, without which the braced list could not
  // be deduced.
  for (const TClasseFormatSerialisationMeta* mode :
       {static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeRequete::ClasseStatique()),
        static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeReponse::ClasseStatique())}) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    mode->Ecrire(ordre.get(), f.get());
    const auto octets = OctetsDe(f.get());
    // Stops the test here on a short output, since end() - 4 would otherwise point before the
    // first byte.
    ASSERT_GE(octets.size(), 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 4, octets.end()), (std::vector<std::uint8_t>{5, 0, 0, 0}));
    // The blank order knows neither context nor base number; both checks after ApresConstruction
    // therefore rest on what the reading brought.
    TPossede<TOrdreEssaiEdt> lu(new TOrdreEssaiEdt());
    mode->Lire(lu.get(), LecteurDe(octets, &contexte).get());
    lu->ApresConstruction();
    EXPECT_EQ(lu->GetNumeroBase(), 5u);
    EXPECT_EQ(lu->Contexte(), &contexte);
    EXPECT_EQ(lu->NetBase(), nullptr);  // no base 5
  }
}

TEST_F(OrdreEmploiDuTemps, UnRefusDefaitLeTravailEtRejointLesRefus) {
  // The refused run must come first: its check expects an empty table, and the record kept by the
  // successful run would break it.
  for (bool refuser : {true, false}) {
    TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 0u));
    ordre->Refuser = refuser;
    // A refusal is no failure of the order: the result is null in both runs, and only Refus tells
    // them apart.
    EXPECT_EQ(ordre->Executer(), nullptr);
    EXPECT_EQ(ordre->Refus.size(), refuser ? 1u : 0u);
    if (refuser) {
      EXPECT_EQ(ordre->Refus[0].Raison, 5);
      EXPECT_TRUE(Valeurs().empty());
    } else {
      EXPECT_EQ(Valeurs(), std::vector<std::uint32_t>{1});
      EXPECT_TRUE(base->GetModifiee());
    }
  }
  // On a base opened for consultation the order is refused before it runs.
  RouvrirEnConsultation();
  TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 0u));
  EXPECT_EQ(Codes(ordre->Executer()), (TTroisCodes{2, 4, NumeroAucun}));
}

TEST(TransmetteurRefus, RaisonsSousTrenteDeux) {
  const std::uint8_t raisons[] = {14, 40, 3};
  // Reasons become bits of a 32-bit mask, so 40 has no place and is dropped, leaving bits 3 and
  // 14; 31 is the highest that fits.
  EXPECT_EQ(ETransmetteurRefus(raisons).Raisons, 1u << 3 | 1u << 14);
  EXPECT_EQ(ETransmetteurRefus(std::span<const std::uint8_t>{}).Raisons, 0u);
  EXPECT_EQ(ETransmetteurRefus(std::uint8_t{31}).Raisons, 1u << 31);
}

TEST(ParcoursNumerosEtDomaines, CroissanceParDixPuisParCent) {
  TypeParcoursNumerosEtDomaines p;
  TypeDomaineHebdomadaire d;
  d.Inclure(3);
  p.Ajouter(1, d, 10);
  // Elements is sized ahead of use, so its size is the room reserved, not the number of entries;
  // Nombre holds that count.
  EXPECT_EQ(p.Elements.size(), 10u);
  for (std::uint32_t i = 2; i <= 30; ++i) p.Ajouter(i, d, i);
  EXPECT_EQ(p.Elements.size(), 30u);
  // The thirtieth entry filled the room exactly; the next one adds a hundred places, 30 to 130.
  // Extraire then hands over just the 31 entries in use.
  p.Ajouter(31, d, 31);
  EXPECT_EQ(p.Elements.size(), 130u);
  TypeNumerosEtDomaines sortie;
  p.Extraire(sortie);
  ASSERT_EQ(sortie.size(), 31u);
  EXPECT_EQ(sortie[30].Numero, 31u);
  EXPECT_TRUE(sortie[0].Domaine.Contient(3));
  // Adds an entry again so that Vider has something to clear, whatever Extraire left behind.
  p.Ajouter(1, d, 1);
  p.Vider();
  EXPECT_EQ(p.Nombre, 0);
  EXPECT_TRUE(p.Elements.empty());
}

TEST_F(OrdreEmploiDuTemps, DomainesDuCalendrier) {
  calendriers.Rangs[2] = 4;
  calendriers.Domaines[4] = TypeDomaineHebdomadaire::Intervalle(1, 10);
  calendriers.Periodes[2] = TypeDomaineHebdomadaire::Intervalle(5, 20);
  TPossede<TOrdreEssaiEdt> ordre(Creer<TOrdreEssaiEdt>(&contexte, 0u));
  // Course 7 leads to calendar 2, calendar 2 to rank 4, and rank 4 to the domain 1 to 10; an
  // unknown course gives an empty domain.
  EXPECT_EQ(ordre->DomaineCalendrierDuCours(7), TypeDomaineHebdomadaire::Intervalle(1, 10));
  EXPECT_TRUE(ordre->DomaineCalendrierDuCours(99).EstVide());
  // The result is the overlap of 1 to 10 with the periods' 5 to 20. An empty domain stays empty
  // and is not taken as "no restriction", which would give 5 to 20.
  EXPECT_EQ(ordre->DomaineDansPeriodes(TypeDomaineHebdomadaire::Intervalle(1, 10), 2),
            TypeDomaineHebdomadaire::Intervalle(5, 10));
  EXPECT_TRUE(ordre->DomaineDansPeriodes(TypeDomaineHebdomadaire{}, 2).EstVide());
}

}  // namespace
}  // namespace brevanor::test
