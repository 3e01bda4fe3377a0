// The verifier's object model: pools and lists by kind, their walks and sort, the failure
// record and its copy, and the facade's checks and collections.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/TriRapide.h"
#include "engine/verifier/ElementsVerificateur.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/VerificateurAcces.h"

using namespace brevanor;

namespace {

// A container that keeps one list, of kind 2.
class TConteneurElementsEssai : public TVConteneur {
 public:
  // Zone is the one kind with a list. The tests use genrev::Cours to see what happens when a
  // container has nowhere to put an element.
  TVPool* ListeDuGenre(std::int32_t genre) override { return genre == genrev::Zone ? &Pool : nullptr; }
  TVPool Pool;
};

class TElementEssai : public TVElementDe {
 public:
  TElementEssai(TVConteneur* p, std::int32_t genre, int valeur) : TVElementDe(p, genre), Valeur(valeur) {}
  int Valeur;
};

// A verifier whose runs file the failures they are given, one per resource, and stop at the
// first one without a collector, on interruption, or raise when asked.
class TVerificateurEssai : public TVerificateur {
 public:
  TVerificateurEssai() : TVerificateur(1) {}
  // Each entry makes one failure, in this order. An empty vector makes a run without failure.
  std::vector<std::pair<TypeDiagnostics, std::uint32_t>> AEchouer;  // set and resource number
  bool Lever = false;
  std::vector<std::uint8_t> Variantes;

  // The variant is noted before the run starts, so Variantes gives the order of the runs asked
  // for, whatever their result.
  bool ParcourirRessources(std::uint8_t genre, std::uint8_t variante, std::uint32_t, TVerificateurAcces* c) override {
    Variantes.push_back(variante);
    return Parcourir(genre, variante, c);
  }
  bool ParcourirCours(std::uint32_t, TVerificateurAcces* c) override {
    Variantes.push_back(variantev::Cours);
    return Parcourir(GenreEchecCours, variantev::Cours, c);
  }

 private:
  bool Parcourir(std::uint8_t genre, std::uint8_t variante, TVerificateurAcces* collecteur) {
    if (Lever) throw std::runtime_error("TVerificateurEssai : table illisible");
    // Failures of an earlier run are dropped first; otherwise a run that finds nothing would leave
    // an old one as the last failure.
    ViderEchecs();
    bool r = true;
    const auto n = static_cast<std::int32_t>(AEchouer.size());
    for (std::int32_t i = 0; i < n; ++i) {
      FixerEtatParcours(variante, i, n);
      // CreerElement files the failure in the verifier's own list, where it becomes the last one
      // and so the one that the facade copies.
      auto* e = CreerElement<TVEchec>(this, AEchouer[static_cast<std::size_t>(i)].first);
      e->GenreRessource = genre;
      // The course inserted next is 40 more than the resource number: resource 12 gives course 52.
      e->Numero = AEchouer[static_cast<std::size_t>(i)].second;
      (void)e->Cours->Inserer(40 + e->Numero);
      r = false;
      // Without a collector the run stops here and leaves the failure in the list for the facade
      // to read. With one, the call to EchecCourant that follows files a copy, so its result can
      // be dropped.
      if (collecteur == nullptr) return false;
      (void)collecteur->EchecCourant();
      // The failure has been copied by now. Emptying the list makes the next one created the sole
      // candidate for the next copy.
      ViderEchecs();
      // The interruption is tested after the failure has been collected, so a run interrupted from
      // the start still hands over one failure.
      if (Interrompu()) break;
    }
    FixerEtatParcours(variantev::Aucune, -1, 0);
    return r;
  }
};

TEST(TriRapideVerificateur, EqualEntriesMoveAsThePivotAndExchangeRulesSay) {
  // The middle entry is the pivot: (0,b) goes first, then the two equal entries exchange.
  std::vector<std::pair<int, char>> v = {{1, 'a'}, {0, 'b'}, {1, 'c'}};
  // The first exchange gives (0,b), (1,a), (1,c). In the pair that remains the pivot is (1,a);
  // both scans stop on equal entries and exchange them, so c ends before a. The sort is not
  // stable, and callers see this order.
  TriRapideMoteur(v, [](const auto& x, const auto& y) { return x.first - y.first; });
  EXPECT_EQ((std::vector<std::pair<int, char>>{{0, 'b'}, {1, 'c'}, {1, 'a'}}), v);

  std::vector<int> w = {5, 3, 9, 1, 5, 7, 2, 8, 0, 6};
  TriRapideMoteur(w, [](int x, int y) { return x - y; });
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5, 5, 6, 7, 8, 9}), w);
}

TEST(ConteneurVerificateur, WalksSkipEmptyEntriesAndAnswerTheLastOnANegativePosition) {
  TConteneurElementsEssai c;
  auto* a = CreerElement<TElementEssai>(&c, genrev::Zone, 1);
  auto* b = CreerElement<TElementEssai>(&c, genrev::Zone, 2);
  auto* d = CreerElement<TElementEssai>(&c, genrev::Zone, 3);
  EXPECT_EQ(0, a->PositionElement());
  EXPECT_EQ(2, d->PositionElement());
  // Position -1 asks for the last element, here the third one created.
  EXPECT_EQ(d, c.ElementDuGenre(genrev::Zone, -1));
  EXPECT_EQ(b, c.ElementDuGenre(genrev::Zone, 1));
  EXPECT_EQ(nullptr, c.ElementDuGenre(genrev::Cours, 0));

  // Liberer empties entry 1 without closing the gap, so the walk has a hole to step over between a
  // and d.
  c.Pool.Liberer(1);
  std::vector<TVElementDe*> vus;
  // A walk starts with the cursor at -1. At its end the cursor is back at -1 and the element is
  // null, so the same variables can start another walk.
  std::int32_t curseur = -1;
  TVElementDe* e = nullptr;
  while (c.ElementSuivant(genrev::Zone, curseur, e)) vus.push_back(e);
  EXPECT_EQ((std::vector<TVElementDe*>{a, d}), vus);
  EXPECT_EQ(-1, curseur);
  EXPECT_EQ(nullptr, e);

  // A cursor below -1 ends the walk at once. The element is set to a beforehand to show that it is
  // cleared and not merely left alone.
  curseur = -2;
  e = a;
  EXPECT_FALSE(c.ElementSuivant(genrev::Zone, curseur, e));
  EXPECT_EQ(-1, curseur);
  EXPECT_EQ(nullptr, e);
  curseur = -1;
  EXPECT_FALSE(c.ElementSuivant(genrev::Cours, curseur, e));

  c.ViderGenre(genrev::Zone);
  EXPECT_EQ(nullptr, c.ElementDuGenre(genrev::Zone, -1));
}

TEST(ConteneurVerificateur, AnElementWithoutOwnerOrListStaysOutsideAnyList) {
  TElementEssai libre(nullptr, genrev::Zone, 0);
  EXPECT_EQ(-1, libre.PositionElement());

  TConteneurElementsEssai c;
  std::unique_ptr<TVElementDe> e = std::make_unique<TElementEssai>(&c, genrev::Cours, 0);
  // The container has no list for this kind, so the insertion answers -1 and the pointer is not
  // moved from. The element then still has no position.
  EXPECT_EQ(-1, c.AjouterAuGenre(genrev::Cours, e));
  ASSERT_NE(nullptr, e);  // still the caller's
  EXPECT_EQ(-1, e->PositionElement());
  // CreerElement returns a bare pointer and could not tell the caller that nothing owns the
  // element, so it raises instead.
  EXPECT_THROW(CreerElement<TElementEssai>(&c, genrev::Cours, 0), std::logic_error);
  EXPECT_EQ(0, c.Pool.Nombre());

  std::uint32_t valeur = 7;
  bool active = true;
  // With no owner to ask, the read succeeds, reports the limit as inactive and leaves valeur at 7.
  EXPECT_TRUE(libre.LireLimite(DiagOccupe, 0, valeur, active));
  EXPECT_FALSE(active);
  EXPECT_EQ(7u, valeur);
}

TEST(ListeVerificateur, SortsByDescendingPositionWithEmptyEntriesLast) {
  TConteneurElementsEssai c;
  for (int i = 0; i < 5; ++i) (void)CreerElement<TElementEssai>(&c, genrev::Zone, i);
  // The list starts with the five elements of the pool. The two insertions of nullptr bring it to
  // seven entries.
  TVListe l(&c.Pool);
  l.Inserer(2, nullptr);
  l.Inserer(0, nullptr);
  l.Trier(0, nullptr);
  std::vector<int> ordre;
  for (std::int32_t i = 0; i < l.Nombre(); ++i)
    ordre.push_back(l.Element(i) ? static_cast<TElementEssai*>(l.Element(i))->Valeur : -1);
  // Each value equals the element's position in the pool, so 4 down to 0 is the descending order
  // of positions; -1 stands for an empty entry.
  EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 0, -1, -1}), ordre);
  EXPECT_EQ(5, c.Pool.Nombre());  // the list owns nothing

  TVListe copie(&l);
  // The copy keeps the empty entries too, hence 7 and not 5.
  EXPECT_EQ(7, copie.Nombre());
  TVListe vide;
  vide.Trier(0, nullptr);
  EXPECT_EQ(0, vide.Nombre());
}

TEST(EchecVerificateur, KindWordAndReducedSetFollowTheFamiliesOfTheSet) {
  struct Cas {
    TypeDiagnostics ensemble;
    std::uint32_t type;
  };
  using D = TypeDiagnostics;
  // The kind word is a sum of flags. A set with pedagogic weights holds 4 where the others hold 1,
  // and an unavailability or a closed period adds 2, so weights with a course unavailability give
  // 4 + 2 = 6. The maxima add 16 to the 1, which gives 17.
  const Cas cas[] = {
      {D::De({DiagOccupe}), 1},
      {D::De({DiagPoidsPedagogiquesMatin, DiagIndisponibiliteCours}), 6},
      {D::De({DiagMaximumHoraireRessourceSoirAB}), 17},
      {D::De({DiagDemiJourneeTravaillee}), 33},
      {D::De({DiagPlageHoraireGarantie}), 65},
      {D::De({DiagJoursEcourtesGarantis}), 129},
      {D::De({DiagDemiPensionMaximaDepasses}), 257},
      {D::De({DiagRecreation}), 513},
      {D::De({DiagPeriodeCloturee, DiagPoidsPedagogiquesMatinOuSoir}), 6},
  };
  TVerificateur v(1);
  for (const Cas& c : cas) {
    auto* e = CreerElement<TVEchec>(&v, c.ensemble);
    EXPECT_EQ(c.type, e->TypeEchec) << c.ensemble.Bits;
  }
  // The half-day and subject maxima disappear from the reduced set, while the occupation and the
  // daily maximum stay.
  EXPECT_EQ(TypeDiagnostics::De({DiagOccupe, DiagMaximumHoraireRessourceJourneeAB}),
            TVEchec::Reduire(TypeDiagnostics::De({DiagOccupe, DiagMaximumHoraireRessourceJourneeAB,
                                                  DiagMaximumHoraireRessourceMatinOuSoirAB,
                                                  DiagMaximumHoraireRessourceMatinOuSoirQ,
                                                  DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ})));
  EXPECT_EQ(static_cast<TVElementDe*>(v.DernierEchec()), v.ElementDuGenre(genrev::Echecs, -1));
  // Nine failures were created, one per case. Forgetting the last leaves eight, with the recess
  // failure, 513, at the end.
  v.OublierDernierEchec();
  EXPECT_EQ(8, v.ListeDuGenre(genrev::Echecs)->Nombre());
  // Extraction passes ownership to the caller and AjouterEchec takes it back, after which the same
  // failure is the last one again.
  std::unique_ptr<TVEchec> pris = v.ExtraireDernierEchec();
  EXPECT_EQ(513u, pris->TypeEchec);
  v.AjouterEchec(std::move(pris));
  EXPECT_EQ(513u, v.DernierEchec()->TypeEchec);
}

TEST(EchecVerificateur, SpareCapacityCoversTheLeftOverHoursOfEachFrequency) {
  // The left-over hours are q1 in week A, q2 in week B, h in both weeks and q in either week; a
  // and b are the spare steps of the two weeks.
  struct Cas {
    std::uint32_t q1, q2, h, q;
    std::int32_t a, b;
    bool couvert;
  };
  // Row {1, 1, 2, 3, 6, 4}: week A keeps 6 - 1 - 2 = 3 and week B keeps 4 - 1 - 2 = 1, and the 3
  // free hours fit in those 4. With 5 free hours they no longer do. The last row shows that free
  // hours may be split, 5 fitting in 2 + 3.
  const Cas cas[] = {
      {0, 0, 0, 0, 0, 0, true},   {2, 0, 0, 0, 1, 5, false},  {0, 3, 0, 0, 5, 2, false},
      {0, 0, 4, 0, 6, 3, false},  {0, 0, 3, 0, 6, 3, true},   {1, 1, 2, 3, 6, 4, true},
      {1, 1, 2, 5, 6, 4, false},  {0, 0, 0, 5, 2, 3, true},
  };
  TVerificateur v(1);
  for (const Cas& c : cas) {
    TVEchec e(&v, TypeDiagnostics::De({DiagOccupe}));
    e.FixerValeurEchec(0, 0, c.q1);
    e.FixerValeurEchec(0, 1, c.q2);
    e.FixerValeurEchec(0, 2, c.h);
    e.FixerValeurEchec(0, 3, c.q);
    EXPECT_EQ(c.couvert, e.EstCouvert(c.a, c.b)) << c.q1 << " " << c.q2 << " " << c.h << " " << c.q;
  }
}

TEST(VerificateurRacine, WorkedHalfDaysLeftAndWeightLimits) {
  TVerificateur v(1);
  TParametresVerificateur p;
  p.DemiJourneesTravaillees = 9;  // four full days and one half-day
  p.JourneesTravaillees = 4;
  p.PoidsMatin = 30;
  v.FixerParametres(p);
  // The first day used up takes the single half-day, 9 - 1 = 8, and each later one takes two: 6
  // after two days, 2 after four, 0 after five. Beyond that the result stays at 0.
  const std::pair<std::int32_t, std::int32_t> cas[] = {{0, 9}, {1, 8}, {2, 6}, {4, 2}, {5, 0}, {6, 0}};
  for (auto [n, reste] : cas) EXPECT_EQ(reste, v.DemiJourneesOuvreesRestantes(n)) << n;

  std::uint32_t valeur = 0;
  bool active = false;
  EXPECT_TRUE(v.LireLimite(DiagPoidsPedagogiquesMatin, 0, valeur, active));
  EXPECT_TRUE(active);
  EXPECT_EQ(30u, valeur);
  // The daily weight was left unset. The root knows this limit and answers true, but reports it as
  // inactive, whereas for DiagOccupe it answers false because it holds no such limit.
  EXPECT_TRUE(v.LireLimite(DiagPoidsPedagogiquesJournee, 0, valeur, active));
  EXPECT_FALSE(active);
  EXPECT_FALSE(v.LireLimite(DiagOccupe, 0, valeur, active));
  EXPECT_EQ(nullptr, v.ListeDuGenre(genrev::Cours));
  EXPECT_NE(nullptr, v.ListeDuGenre(genrev::Inutilise));
}

TEST(VerificateurRacine, ProgressFollowsTheCursorDuringARun) {
  class TProgressionEssai : public TVerificateur {
   public:
    // The using declaration stands in the public part, which lets the test move the cursor from
    // outside the class.
    TProgressionEssai() : TVerificateur(1) {}
    using TVerificateur::FixerEtatParcours;
  } v;
  std::vector<std::int32_t> recu;
  v.AffecterRappels([&](std::int32_t p) { recu.push_back(p); }, nullptr);
  v.SignalerProgressionVerification(7);  // idle: as given
  // Cursor 4 is the fifth of 10 resources, so a progress of 0 is reported as 100 x 5 / 10 = 50,
  // and 100 stays 100. Once the cursor reaches the count, values pass unchanged, as when idle.
  v.FixerEtatParcours(variantev::RessourcesSeules, 4, 10);
  v.SignalerProgressionVerification(0);
  v.SignalerProgressionVerification(100);
  v.FixerEtatParcours(variantev::RessourcesSeules, 10, 10);
  v.SignalerProgressionVerification(3);
  EXPECT_EQ((std::vector<std::int32_t>{7, 50, 100, 3}), recu);
  EXPECT_FALSE(v.Interrompu());
}

TEST(AccesVerificateur, ChecksAnswerFailureOrNoneAndHandOverACopyThatOutlivesTheRun) {
  auto v = std::make_unique<TVerificateurEssai>();
  // The facade takes ownership of the verifier. This pointer lets the test steer it and is valid
  // as long as acces lives.
  TVerificateurEssai* essai = v.get();
  TVerificateurAcces acces(std::move(v));
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierRessources(4));
  EXPECT_EQ(nullptr, acces.EchecCourant());

  essai->AEchouer = {{TypeDiagnostics::De({DiagOccupe, DiagIndisponibiliteCours}), 12}};
  EXPECT_EQ(TReponseVerification::Echec, acces.VerifierRessources(4));
  TVerificateurEchecAcces* courant = acces.EchecCourant();
  ASSERT_NE(nullptr, courant);
  EXPECT_EQ(12u, courant->Numero);
  EXPECT_EQ(4, courant->GenreRessource);
  // 3 is 1 for the occupation plus 2 for the unavailability.
  EXPECT_EQ(3u, courant->TypeEchec);
  EXPECT_EQ(variantev::RessourcesSeules, courant->Variante);
  ASSERT_EQ(1, courant->Cours->GetNombreElements());
  EXPECT_EQ(52u, courant->Cours->Element(1));
  EXPECT_EQ(0, courant->Matieres->GetNombreElements());

  // The caller now owns this copy. The failure is still in the verifier, so the next EchecCourant
  // can make another.
  std::unique_ptr<TVerificateurEchecAcces> pris = acces.PrendreEchecCourant();
  ASSERT_NE(nullptr, pris);
  EXPECT_NE(nullptr, acces.EchecCourant());  // a fresh copy; the one taken stays whole
  // Once the verifier's list is empty the facade has no current failure, while the copy taken
  // earlier keeps its data.
  essai->ViderEchecs();
  EXPECT_EQ(nullptr, acces.EchecCourant());
  EXPECT_EQ(12u, pris->Numero);
  EXPECT_EQ(TReponseVerification::Echec, acces.VerifierProfesseursAvecService());
  EXPECT_EQ(TReponseVerification::Echec, acces.VerifierClassesMatieres());
  EXPECT_EQ(TReponseVerification::Echec, acces.VerifierCours(5));
  // Five checks were started, the first two being VerifierRessources. Reading the current failure
  // starts no run.
  EXPECT_EQ((std::vector<std::uint8_t>{1, 1, 2, 5, 4}), essai->Variantes);
}

TEST(AccesVerificateur, ACheckThatRaisesAnswersAnErrorWithItsTextNeverNoFailure) {
  auto v = std::make_unique<TVerificateurEssai>();
  v->Lever = true;
  TVerificateurAcces acces(std::move(v));
  EXPECT_EQ(TReponseVerification::Erreur, acces.VerifierRessources(0));
  EXPECT_EQ("TVerificateurEssai : table illisible", acces.TexteErreur());
  // The collection is not null at first, so the test can see that an error clears it.
  auto collecte = std::make_unique<TCollecteEchecs>();
  EXPECT_EQ(TReponseVerification::Erreur, acces.CollecterEchecsCours(collecte));
  EXPECT_EQ(nullptr, collecte);

  // A verifier whose runs are not there yet cannot answer "no failure" either.
  TVerificateurAcces nu(1);
  EXPECT_EQ(TReponseVerification::Erreur, nu.VerifierCours());
  EXPECT_NE(std::string::npos, nu.TexteErreur().find("ParcourirCours"));
}

TEST(AccesVerificateur, CollectingChecksFileEveryFailureByKindAndHandOverOnlyWhenOneWasFound) {
  auto v = std::make_unique<TVerificateurEssai>();
  TVerificateurEssai* essai = v.get();
  TVerificateurAcces acces(std::move(v));
  auto collecte = std::make_unique<TCollecteEchecs>();
  EXPECT_EQ(TReponseVerification::SansEchec, acces.CollecterEchecsRessources(2, collecte));
  EXPECT_EQ(nullptr, collecte);

  const TypeDiagnostics occupe = TypeDiagnostics::De({DiagOccupe});
  const TypeDiagnostics poids = TypeDiagnostics::De({DiagPoidsPedagogiquesJournee});
  // The collection is keyed by the kind word: the two occupations go under 1 in the order found,
  // and the weight failure under 4.
  essai->AEchouer = {{occupe, 1}, {poids, 2}, {occupe, 3}};
  EXPECT_EQ(TReponseVerification::Echec, acces.CollecterEchecsRessources(2, collecte));
  ASSERT_NE(nullptr, collecte);
  ASSERT_EQ(2u, collecte->size());
  ASSERT_EQ(2u, (*collecte)[1].size());
  EXPECT_EQ(1u, (*collecte)[1][0]->Numero);
  EXPECT_EQ(3u, (*collecte)[1][1]->Numero);
  EXPECT_EQ(2u, (*collecte)[4][0]->Numero);
  EXPECT_EQ(nullptr, acces.EchecCourant());  // the facade keeps nothing of the collection

  // Interrupted after the first failure: what was collected is handed over.
  acces.DefinirRappels(nullptr, [] { return true; });
  EXPECT_EQ(TReponseVerification::Echec, acces.CollecterEchecsProfesseurs(collecte));
  // The collection from the previous call held two kinds. Finding one here shows that each call
  // replaces the content.
  ASSERT_EQ(1u, collecte->size());
  EXPECT_EQ(1u, collecte->begin()->second.size());
  EXPECT_EQ(TReponseVerification::Echec, acces.CollecterEchecsClassesMatieres(collecte));
  EXPECT_EQ(TReponseVerification::Echec, acces.CollecterEchecsCours(collecte));
  EXPECT_EQ(GenreEchecCours, collecte->begin()->second[0]->GenreRessource);
}

TEST(AccesVerificateur, UnavailabilityModeOfASet) {
  EXPECT_EQ(0, ModeIndisponibilite(TypeDiagnostics::De({DiagOccupe})));
  EXPECT_EQ(1, ModeIndisponibilite(TypeDiagnostics::De({DiagIndisponibiliteCours})));
  EXPECT_EQ(2, ModeIndisponibilite(TypeDiagnostics::De({DiagIndisponibiliteDureRessource})));
  // The modes add up: 1 for the course plus 2 for the resource gives 3.
  EXPECT_EQ(3, ModeIndisponibilite(TypeDiagnostics::De({DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource})));
}

}  // namespace
