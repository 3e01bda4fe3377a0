// The coherence checker: its steps and genres, the failure it chooses, the failures ignored
// within a step, re-checks, interruption, a check that cannot run, headers and conclusions,
// button captions, the editors docked and the values kept between openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/ModeleVerificationCoherence.h"
#include "engine/verifier/Verificateur.h"

using namespace brevanor;

namespace {

// A failure: variant, genre, number, refused rules, class parts and subjects.
struct TEchecCohEssai {
  // Tests fill these fields by position. {4, 1, 2} is variant 4, genre 1, number 2 with the
  // default rule 47, and {5, 2, 4, {14}, {}, {3, 7}} has rule 14, no class parts and subjects 3
  // and 7.
  std::uint8_t Variante = 1, Genre = 0;
  std::uint32_t Numero = 1;
  std::vector<std::uint32_t> Regles{47};
  std::vector<std::uint32_t> Parties{}, Matieres{};
};

// Starts from an empty failure and writes the fields directly, without running a verifier. Each
// call returns a new record, because the receiver takes ownership of it.
std::unique_ptr<TVerificateurEchecAcces> cohEssaiRecord(const TEchecCohEssai& d) {
  TVEchec echec(nullptr, TypeDiagnostics{});
  auto r = std::make_unique<TVerificateurEchecAcces>(echec);
  for (std::uint32_t c : d.Regles) r->EnsembleReduit.Inclure(c);
  r->Variante = d.Variante;
  r->GenreRessource = d.Genre;
  r->Numero = d.Numero;
  for (std::uint32_t v : d.Parties) r->Parties->Inserer(v);
  for (std::uint32_t v : d.Matieres) r->Matieres->Inserer(v);
  return r;
}

// Checks that collect the failures given to them, by check ("C" courses, "R0", "R2", "R4"
// resources by genre, "P" teachers, "M" subjects) and failure key; a re-check finds the
// failure given for that check, if any.
class TVerifCohEssai : public IVerificationsCoherence {
 public:
  // The inner key is a bit set of families, one bit each, and several failures may share a key. A
  // test may change this map between two clicks to imitate a corrected base.
  std::map<std::string, std::map<std::uint32_t, std::vector<TEchecCohEssai>>> Echecs;
  std::map<std::string, TEchecCohEssai> Restants;
  // Forced answers, looked up under the check's name for a collection and under "?" plus that name
  // for a re-check, so one can fail while the other still runs.
  std::map<std::string, TReponseVerification> Reponses;
  std::vector<std::string> Appels;
  std::function<void()> PendantCollecte;
  std::unique_ptr<TVerificateurEchecAcces> Courant;

  // The call is logged first, so PendantCollecte finds the running check at the end of Appels. A
  // forced answer wins over prepared failures. The collector stays null unless the answer is
  // Echec, including when the prepared map is empty.
  TReponseVerification Collecter(const std::string& verif, std::unique_ptr<TCollecteEchecs>& c) {
    Appels.push_back(verif);
    c.reset();
    if (PendantCollecte) PendantCollecte();
    if (auto r = Reponses.find(verif); r != Reponses.end()) return r->second;
    auto i = Echecs.find(verif);
    if (i == Echecs.end() || i->second.empty()) return TReponseVerification::SansEchec;
    c = std::make_unique<TCollecteEchecs>();
    for (const auto& [cle, echecs] : i->second)
      for (const TEchecCohEssai& e : echecs) (*c)[cle].push_back(cohEssaiRecord(e));
    return TReponseVerification::Echec;
  }
  // A re-check leaves its failure in Courant, to be fetched with PrendreEchecCourant. Without an
  // entry in Restants it answers SansEchec, which is how a test says that the problem has gone.
  TReponseVerification Verifier(const std::string& verif) {
    Appels.push_back("?" + verif);
    if (auto r = Reponses.find("?" + verif); r != Reponses.end()) return r->second;
    auto i = Restants.find(verif);
    if (i == Restants.end()) return TReponseVerification::SansEchec;
    Courant = cohEssaiRecord(i->second);
    return TReponseVerification::Echec;
  }
  TReponseVerification CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& c) override { return Collecter("C", c); }
  TReponseVerification CollecterEchecsRessources(std::uint8_t genre, std::unique_ptr<TCollecteEchecs>& c) override {
    return Collecter("R" + std::to_string(genre), c);
  }
  TReponseVerification CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& c) override {
    return Collecter("P", c);
  }
  TReponseVerification CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& c) override {
    return Collecter("M", c);
  }
  // The number asked for is ignored here and in the three methods below: Restants holds at most
  // one failure for a check, and it is returned whatever the number.
  TReponseVerification VerifierCours(std::uint32_t) override { return Verifier("C"); }
  TReponseVerification VerifierRessources(std::uint8_t genre, std::uint32_t) override {
    return Verifier("R" + std::to_string(genre));
  }
  TReponseVerification VerifierProfesseursAvecService(std::uint32_t) override { return Verifier("P"); }
  TReponseVerification VerifierClassesMatieres(std::uint32_t) override { return Verifier("M"); }
  // Hands the record over and leaves Courant null, so a second call gives nothing until another
  // re-check fails.
  std::unique_ptr<TVerificateurEchecAcces> PrendreEchecCourant() override { return std::move(Courant); }
  // The angle brackets are there on purpose: the header, which is markup, has to escape them,
  // while the plain status line shows them as they are.
  std::string TexteErreur() override { return "disque <plein>"; }
};

class TSourceCohEssai : public ISourceVerificationCoherence {
 public:
  std::map<std::uint32_t, std::uint8_t> Etats;
  std::vector<std::string> Marques;
  // A course without an entry gets state 0, since operator[] on a map inserts a zero value.
  std::uint8_t EtatCours(std::uint32_t c) override { return Etats[c]; }
  std::string NomRessource(std::uint8_t, std::uint32_t n) override { return "N" + std::to_string(n); }
  std::string CodeMatiere(std::uint32_t m) override { return "M" + std::to_string(m); }
  std::string TexteNombreDePas(double pas) override { return std::to_string(static_cast<int>(pas)); }
  TContraintesHoraires ContraintesHoraires(std::uint8_t, std::uint32_t) override { return {}; }
  bool InfosCours(std::uint32_t, const TypeDomaineHebdomadaire&, TInfosCoursInterpretation&) override { return false; }
  // Clearing writes "-" and the genre, marking writes genre:number, so one list shows both what
  // was extracted and that clearing came first.
  void EffacerExtraction(std::uint8_t g) override { Marques.push_back("-" + std::to_string(g)); }
  void MarquerExtraction(std::uint8_t g, std::uint32_t n) override {
    Marques.push_back(std::to_string(g) + ":" + std::to_string(n));
  }
  void EffacerExtractionMatieres() override {}
  void MarquerExtractionMatiere(std::uint32_t) override {}
};

bool cohEssaiContient(const std::string& texte, const std::string& partie) {
  return texte.find(partie) != std::string::npos;
}

}  // namespace

TEST(ModeleVerificationCoherence, SansEchecLesEtapesSeSuiventJusquALaFin) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  TModeleVerificationCoherence m(verifs, source);
  EXPECT_EQ(m.LibelleSuite(), "Lancer la vérification");
  EXPECT_TRUE(cohEssaiContient(m.EnTete(), "Vérification de la cohérence de la base"));
  m.ActionnerSuite();
  // The crossed check of classes runs nothing.
  EXPECT_EQ(verifs.Appels, (std::vector<std::string>{"C", "R0", "R2", "R4", "P", "M"}));
  EXPECT_EQ(m.Etape(), 5);
  EXPECT_EQ(m.EnTete(), "<b>Vérification terminée</b><p>Aucune incohérence n'a été détectée.</p>");
  EXPECT_EQ(m.LibelleSuite(), "Relancer la vérification");
  EXPECT_FALSE(m.VerificationEnCours());

  // With every step unticked: straight to the end.
  verifs.Appels.clear();
  // The mask has one bit per unticked step: 1, 2, 4 and 8 for steps 1 to 4. 15 unticks the four of
  // them, and 7 = 1 + 2 + 4 leaves step 4 alone. Once something is unticked the conclusion speaks
  // of the ticked checks instead of the whole base.
  TModeleVerificationCoherence aucune(verifs, source, 15);
  EXPECT_EQ(aucune.Decoches(), 15);
  aucune.ActionnerSuite();
  EXPECT_TRUE(verifs.Appels.empty());
  EXPECT_EQ(aucune.EnTete(),
            "<b>Vérification terminée</b><p>Parmi les vérifications cochées, aucune incohérence n'a été détectée.</p>");

  // Only the subject constraints ticked.
  TModeleVerificationCoherence matieres(verifs, source, 7);
  matieres.ActionnerSuite();
  EXPECT_EQ(verifs.Appels, (std::vector<std::string>{"M"}));
}

TEST(ModeleVerificationCoherence, LesEnTetesEtLeBoutonExtraireParEtape) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  TModeleVerificationCoherence m(verifs, source);
  struct Cas {
    std::uint8_t etape, genre;
    std::string debut, extraire;
  } cas[] = {
      {1, 1, "<b>Détection des cours sans place</b><p>ZOK vérifie", "Extraire les cours"},
      {2, 0, "<b>Contrôle de l'occupation des professeurs</b><p></p>ZOK vérifie", "Extraire le professeur et les cours"},
      {2, 2, "<b>Contrôle de l'occupation des classes</b>", "Extraire la classe et les cours"},
      {2, 4, "<b>Contrôle de l'occupation des salles</b>", "Extraire la salle et les cours"},
      {3, 0, "<b>Cohérence des services</b>", "Extraire professeur, classe et cours"},
      {3, 2, "<b>Cohérence des équipes pédagogiques</b>", "Extraire les classes, professeurs et cours"},
      {4, 2, "<b>Vérification des contraintes matières</b>", "Extraire matières, ressources concernées et cours"},
  };
  // Walk the steps one by one and compare with the table.
  std::size_t i = 0;
  m.PasserEtapeSuivante();
  // The bound on i keeps a walk that is longer than the table from reading past its end. The two
  // checks after the loop then tell a walk that is too long from one that is too short.
  while (m.Etape() != 5 && i < std::size(cas)) {
    EXPECT_EQ(m.Etape(), cas[i].etape);
    EXPECT_EQ(m.Genre(), cas[i].genre);
    // rfind with position 0 returns 0 just when the header begins with the expected text, so the
    // rest of the header is free.
    EXPECT_EQ(m.EnTete().rfind(cas[i].debut, 0), 0u) << m.EnTete();
    EXPECT_EQ(m.LibelleExtraire(), cas[i].extraire);
    if (m.Etape() == 2 && m.Genre() == 0) {
      EXPECT_TRUE(cohEssaiContient(m.EnTete(), "de la ressource des professeurs"));
    }
    m.PasserEtapeSuivante();
    ++i;
  }
  EXPECT_EQ(i, std::size(cas));
  EXPECT_EQ(m.Etape(), 5);
  // At the end there is nothing to extract, so the caption is left as its bare prefix, trailing
  // space included.
  EXPECT_EQ(m.LibelleExtraire(), "Extraire ");
}

TEST(ModeleVerificationCoherence, LEchecMontreALeMoinsDeFamillesPuisLaPlusPetiteCle) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  // States 1 and 3 both count as placed, so the two failures filed under key 0b100 drop out.
  // Courses 2, 3 and 7 have no entry and therefore state 0.
  source.Etats[5] = 1;  // placed
  source.Etats[6] = 3;
  // Key 0b11 is the smallest number but has two families, so it loses to the keys with one bit. Of
  // those, 0b100 is smallest but its courses are placed. Next comes 0b1000, before 0b10000, which
  // gives course 3.
  verifs.Echecs["C"] = {
      {0b11, {{4, 1, 2}}},
      {0b1000, {{4, 1, 3}}},
      {0b100, {{4, 1, 5}, {4, 1, 6}}},  // both placed: never shown
      {0b10000, {{4, 1, 7}}},
  };
  TModeleVerificationCoherence m(verifs, source);
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_EQ(m.Etape(), 1);
  EXPECT_EQ(m.Interpretation()->Numero(), 3u);
  EXPECT_EQ(m.LibelleSuite(), "Ignorer et continuer la vérification");
  EXPECT_EQ(m.Enonce(), "Le cours ne peut pas être placé.");
  EXPECT_FALSE(m.Suggestions().empty());
  EXPECT_EQ(m.EditeursDockes(), (std::vector<TEditeurResolution>{TEditeurResolution::BoiteCours}));
  EXPECT_TRUE(m.ExtraireVisible());
  EXPECT_TRUE(m.ExtraireEchec());
  // The earlier extraction of genre 1 is cleared before course 3 is marked; in the other order the
  // new mark would be lost.
  EXPECT_EQ(source.Marques, (std::vector<std::string>{"-1", "1:3"}));
  EXPECT_NE(m.Constats() & TModeleVerificationCoherence::IncoherenceTrouvee, 0);
}

TEST(ModeleVerificationCoherence, IgnorerUnEchecMontreLeSuivantDuMemeGenre) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  // Teachers 8 and 9 share a key, so 8 comes up first as the first in the list. The second has
  // another rule, 48.
  verifs.Echecs["R0"] = {{0b1, {{1, 0, 8}, {1, 0, 9, {48}}}}};
  verifs.Echecs["R2"] = {{0b1, {{1, 2, 8}}}};
  verifs.Restants["R0"] = {1, 0, 8};
  TModeleVerificationCoherence m(verifs, source, 1);  // step 1 unticked
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_EQ(m.Interpretation()->Numero(), 8u);
  // Kept now, because the next click replaces the interpretation shown.
  const std::uint32_t empreinte8 = m.Interpretation()->Empreinte();

  // Still there: ignored, and the next failure of the teachers is shown.
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_EQ(m.Interpretation()->Numero(), 9u);
  EXPECT_EQ(m.EchecsIgnores(), (std::vector<std::uint32_t>{empreinte8}));
  EXPECT_NE(m.Constats() & TModeleVerificationCoherence::IncoherenceSubsiste, 0);

  // Teacher 9 is corrected: not ignored. No further teacher failure: on to the classes, with
  // the ignored ones forgotten.
  verifs.Echecs["R0"] = {{0b1, {{1, 0, 8}}}};
  verifs.Restants.clear();
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_EQ(m.Genre(), 2);
  EXPECT_TRUE(m.EchecsIgnores().empty());
  verifs.Echecs.erase("R2");
  m.ActionnerSuite();
  EXPECT_EQ(m.Etape(), 5);
  // Teacher 8 was ignored and not corrected. The list of ignored failures was emptied at the
  // change of genre, yet the conclusion still has to remember it.
  EXPECT_EQ(m.EnTete(), "<b>Vérification terminée</b><p>Des incohérences subsistent.</p>");
}

TEST(ModeleVerificationCoherence, UneReverificationDitSiLeProblemeEstResolu) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  verifs.Echecs["R0"] = {{0b1, {{1, 0, 8}}}};
  verifs.Restants["R0"] = {1, 0, 8};
  TModeleVerificationCoherence m(verifs, source, 1);
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  // A re-check by itself moves nothing forward: it updates the status and keeps the same failure
  // on display.
  m.ReverifierEchecAffiche();
  EXPECT_EQ(m.Statut(), "  Le problème subsiste.");
  EXPECT_EQ(m.CouleurStatut(), TModeleVerificationCoherence::TCouleurStatut::Noir);
  EXPECT_FALSE(m.Resolu());

  // Restants is what the re-check reads; Echecs is what the next collection reads. Both are
  // emptied, so the failure counts as resolved and the following click reaches the end.
  verifs.Restants.clear();
  verifs.Echecs.clear();
  m.ReverifierEchecAffiche();
  EXPECT_EQ(m.Statut(), "  Le problème a été résolu");
  EXPECT_EQ(m.CouleurStatut(), TModeleVerificationCoherence::TCouleurStatut::Vert);
  EXPECT_EQ(m.LibelleSuite(), "Poursuivre la vérification");
  EXPECT_TRUE(m.Resolu());
  EXPECT_EQ(m.Enonce(), "Le problème a été résolu");
  // The interpretation outlives its problem: the statement changes and the suggestions go, but the
  // pointer stays valid for the display.
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_TRUE(m.Suggestions().empty());

  m.ActionnerSuite();
  EXPECT_EQ(m.Etape(), 5);
  // Correcting one thing may have broken another, so even with nothing outstanding the conclusion
  // asks for a new run. The wording about ticked checks comes from the mask 1 given above.
  EXPECT_TRUE(cohEssaiContient(m.EnTete(), "Parmi les vérifications cochées, toutes les incohérences détectées ont été "
                                           "corrigées. <Font Color=\"red\">Vous devez relancer la vérification"));
}

TEST(ModeleVerificationCoherence, UneVerificationQuiNePeutTournerLaisseLaVerificationIncomplete) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  // The classes' check cannot run, so the resources of genre 4, the teachers and the subjects are
  // not tried: Appels stops at R2.
  verifs.Reponses["R2"] = TReponseVerification::Erreur;
  TModeleVerificationCoherence m(verifs, source);
  m.ActionnerSuite();
  EXPECT_EQ(verifs.Appels, (std::vector<std::string>{"C", "R0", "R2"}));
  EXPECT_EQ(m.Etape(), 5);
  EXPECT_EQ(m.EnTete(), "<b><Font Color=\"red\">Vérification incomplète</Font></b><p>disque &lt;plein&gt;<br></p>");
  // Whatever passed before the error, an incomplete run must not claim that nothing was found;
  // both capitalisations are looked for.
  EXPECT_FALSE(cohEssaiContient(m.EnTete(), "aucune"));
  EXPECT_FALSE(cohEssaiContient(m.EnTete(), "Aucune"));

  // The next run starts again from the beginning.
  verifs.Reponses.clear();
  verifs.Appels.clear();
  m.ActionnerSuite();
  EXPECT_EQ(verifs.Appels.front(), "C");
  EXPECT_TRUE(cohEssaiContient(m.EnTete(), "Aucune incohérence"));

  // A re-check that cannot run leaves the failure as it was.
  verifs.Echecs["C"] = {{0b1, {{4, 1, 2}}}};
  // The question mark limits the error to the re-check, so the collection can first find the
  // failure and show it.
  verifs.Reponses["?C"] = TReponseVerification::Erreur;
  TModeleVerificationCoherence r(verifs, source);
  r.ActionnerSuite();
  ASSERT_NE(r.Interpretation(), nullptr);
  r.ReverifierEchecAffiche();
  // The same error text as in the header above, but not escaped, and preceded by the two spaces
  // that the status line has for its other messages.
  EXPECT_EQ(r.Statut(), "  disque <plein>");
  EXPECT_FALSE(r.Resolu());
  EXPECT_EQ(r.LibelleSuite(), "Ignorer et continuer la vérification");
}

TEST(ModeleVerificationCoherence, UneInterruptionTermineLaVerification) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  TModeleVerificationCoherence m(verifs, source);
  verifs.PendantCollecte = [&] {
    // Two logged calls mean that R0 is running. The button is then labelled to interrupt, so the
    // same ActionnerSuite asks for a stop instead of starting a run.
    if (verifs.Appels.size() == 2) {
      EXPECT_TRUE(m.VerificationEnCours());
      EXPECT_EQ(m.LibelleSuite(), "Interrompre");
      m.ActionnerSuite();
      EXPECT_TRUE(m.ArretDemande());
    }
  };
  m.ActionnerSuite();
  EXPECT_EQ(verifs.Appels, (std::vector<std::string>{"C", "R0"}));
  EXPECT_EQ(m.EnTete(),
            "<b><Font Color=\"red\">Vérification incomplète</Font></b><p>Interruption par l'utilisateur.<br></p>");
  // Left in place, the callback would interrupt the new run as well, since Appels is emptied and
  // would reach two entries again.
  verifs.PendantCollecte = nullptr;
  verifs.Appels.clear();
  m.ActionnerSuite();
  EXPECT_EQ(verifs.Appels.size(), 6u);
}

TEST(ModeleVerificationCoherence, EchecsDifferentsParSignatureEtParties) {
  auto creer = [](TEchecCohEssai d) { return TInterpretationEchec::CreerInterpretation(cohEssaiRecord(d)); };
  // The reference: variant 1, genre 2, number 5, rule 4, class parts 3 and 4. The rows below
  // change one thing at a time.
  auto ancien = creer({1, 2, 5, {4}, {3, 4}});
  struct Cas {
    TEchecCohEssai nouveau;
    bool differents;
  } cas[] = {
      {{1, 2, 5, {5}, {3, 4}}, false},       // same signature (the maxima group)
      {{1, 2, 5, {12}, {3, 4}}, true},       // another signature
      {{1, 2, 5, {4}, {3}}, true},           // fewer parts
      {{1, 2, 5, {4}, {3, 6}}, true},        // another part
      {{3, 2, 5, {4}, {3, 4}}, false},       // the new one's variant does not matter
  };
  for (const Cas& c : cas) EXPECT_EQ(TModeleVerificationCoherence::EchecsDifferents(*ancien, creer(c.nouveau).get()), c.differents);
  // Finding no failure any more counts as a difference from the old one.
  EXPECT_TRUE(TModeleVerificationCoherence::EchecsDifferents(*ancien, nullptr));
  // With variant 3 on the old side the parts are not compared, so {9} against {3, 4} is no
  // difference. The same pair of parts would count as one if the old failure were of variant 1.
  auto equipe = creer({3, 2, 5, {4}, {3, 4}});
  EXPECT_FALSE(TModeleVerificationCoherence::EchecsDifferents(*equipe, creer({3, 2, 5, {4}, {9}}).get()));
}

TEST(ModeleVerificationCoherence, LaReverificationDesMatieresNeCompteQueLesMemesMatieres) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  verifs.Echecs["M"] = {{0b1, {{5, 2, 4, {14}, {}, {3, 7}}}}};
  // Same class and rule, but subjects 3 and 9 instead of 3 and 7: sharing subject 3 is not enough
  // to make it the failure on display.
  verifs.Restants["M"] = {5, 2, 4, {14}, {}, {3, 9}};
  TModeleVerificationCoherence m(verifs, source, 7);
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  EXPECT_EQ(m.EditeursDockes(),
            (std::vector<TEditeurResolution>{TEditeurResolution::ContraintesMatieres, TEditeurResolution::ListeCours}));
  m.ReverifierEchecAffiche();
  EXPECT_TRUE(m.Resolu()) << "a failure on another subject is not this one";
  // Subject 7 is one of the two first shown, so the problem is back. This also shows that a
  // failure once marked as resolved can return to unresolved at the next re-check.
  verifs.Restants["M"] = {5, 2, 4, {14}, {}, {7}};
  m.ReverifierEchecAffiche();
  EXPECT_FALSE(m.Resolu());
}

TEST(ModeleVerificationCoherence, LesEditeursEtLesValeursGardees) {
  using E = TEditeurResolution;
  // The result follows the fixed order of the editors, not the order of the rules, and the course
  // list closes it. For variant 4, just below, the course box stands alone without that list.
  EXPECT_EQ(TModeleVerificationCoherence::Editeurs(TypeDiagnostics::De({44, 4, 15, 34, 13, 12, 54}), 1),
            (std::vector<E>{E::Indisponibilites, E::Maxima, E::ContraintesMatieres, E::Poids, E::DemiJournees,
                            E::PlagesLibres, E::HorairesAmenages, E::ListeCours}));
  EXPECT_EQ(TModeleVerificationCoherence::Editeurs(TypeDiagnostics::De({47}), 4), (std::vector<E>{E::BoiteCours}));
  EXPECT_EQ(TModeleVerificationCoherence::Editeurs(TypeDiagnostics::De({20}), 2), (std::vector<E>{E::ListeCours}))
      << "the breaks are not a subject constraint";

  struct Cas {
    std::int32_t h, l, d;
    std::int32_t hAttendue, lAttendue;
    std::uint8_t dAttendus;
  } cas[] = {
      {700, 900, 5, 700, 900, 5},
      {700, 2000, 15, 700, 0, 15},  // wider than the desktop: forgotten
      {-1, 900, 16, 0, 900, 0},
      {1100, 0, -3, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const TValeursCoherenceSauvees v = TModeleVerificationCoherence::BornerValeurs(c.h, c.l, c.d, 1080, 1920);
    EXPECT_EQ(v.Hauteur, c.hAttendue);
    EXPECT_EQ(v.Largeur, c.lAttendue);
    EXPECT_EQ(v.Decoches, c.dAttendus);
  }
}

// An interruption asked while a check finds a failure: the run still ends at step 5 without
// showing it; until it has ended a further click starts nothing and nothing closes the window.
TEST(ModeleVerificationCoherence, UneInterruptionNeMontrePasLEchecDeLaDerniereVerification) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  verifs.Echecs["R0"] = {{0b1, {{1, 0, 8}}}};
  TModeleVerificationCoherence m(verifs, source);
  verifs.PendantCollecte = [&] {
    // Acts in the check that has a failure ready, so the stop request and the failure reach the
    // model together.
    if (verifs.Appels.back() != "R0") return;
    m.ActionnerSuite();  // interrupt
    EXPECT_FALSE(m.SuiteActive());
    EXPECT_FALSE(m.FermerActif());
    EXPECT_FALSE(m.PeutFermer()) << "the run has not ended yet";
    // Were this second call taken for a launch, it would start a run inside the one still going
    // on; Appels, checked below, would then hold more than C and R0.
    m.ActionnerSuite();  // a click on the disabled button, through a key
    EXPECT_TRUE(m.ArretDemande());
  };
  m.ActionnerSuite();
  EXPECT_EQ(verifs.Appels, (std::vector<std::string>{"C", "R0"})) << "no second run";
  EXPECT_EQ(m.Etape(), 5);
  // R0 did return a failure, but the stop request takes precedence and leaves nothing on display.
  EXPECT_EQ(m.Interpretation(), nullptr);
  EXPECT_EQ(m.LibelleSuite(), "Relancer la vérification");
  EXPECT_TRUE(cohEssaiContient(m.EnTete(), "Interruption par l'utilisateur."));
  EXPECT_TRUE(m.SuiteActive());
  EXPECT_TRUE(m.PeutFermer());
  // Reading the focus request also clears it, so the window moves the focus once and later calls
  // do not take it from the user.
  EXPECT_EQ(m.PrendreFocus(), TModeleVerificationCoherence::TFocus::Suite);
  EXPECT_EQ(m.PrendreFocus(), TModeleVerificationCoherence::TFocus::Aucun) << "asked once";
}

// The window's messages are handled at each step and when the verifier asks whether to stop;
// the step list, the gauge and the focus follow the run; a check that raises still ends it.
TEST(ModeleVerificationCoherence, LesMessagesLaJaugeEtLeFocusSuiventLaVerification) {
  TVerifCohEssai verifs;
  TSourceCohEssai source;
  TModeleVerificationCoherence m(verifs, source);
  EXPECT_EQ(m.Libelles["Fenetre"], "Analyseur de contraintes");
  EXPECT_EQ(m.Libelles["SkinEtapes3"], "3. Contrôle de la cohérence des équipes pédagogiques");
  EXPECT_EQ(m.Libelles["SkinButtonFermer"], "Quitter");
  EXPECT_EQ(m.EtapeSurlignee(), -1);
  EXPECT_FALSE(m.JaugeVisible());
  std::vector<std::pair<int, int>> vus;  // (step, highlighted) at each handling
  m.SurMessagesEnAttente = [&] { vus.emplace_back(m.Etape(), m.EtapeSurlignee()); };
  verifs.PendantCollecte = [&] {
    EXPECT_TRUE(m.JaugeVisible());
    // This is the question a verifier puts during its work. It handles the pending messages before
    // answering, so each collection adds one entry to vus.
    EXPECT_FALSE(m.ArretDemandeApresMessages());
  };
  m.ActionnerSuite();
  // Each step: its header shown, the loop's turn, the verifier's question; the end's header.
  ASSERT_FALSE(vus.empty());
  // Messages are handled once before the first step is entered, while the step is still 0 and
  // nothing is highlighted.
  EXPECT_EQ(vus.front(), (std::pair<int, int>{0, -1}));
  EXPECT_EQ(std::count(vus.begin(), vus.end(), std::pair<int, int>{1, 0}), 3);
  EXPECT_EQ(vus.back(), (std::pair<int, int>{5, -1}));
  // Step 2 goes round three times, for genres 0, 2 and 4, with three handlings each: 9 entries.
  EXPECT_EQ(std::count(vus.begin(), vus.end(), std::pair<int, int>{2, 1}), 3 * 3) << "three genres";
  EXPECT_EQ(m.PrendreFocus(), TModeleVerificationCoherence::TFocus::Fermer) << "nothing found";

  // Out-of-range progress is brought back into 0 to 100: 140 gives 100 and -3 gives 0.
  m.AfficherProgression(140);
  EXPECT_EQ(m.Progression(), 100);
  m.AfficherProgression(-3);
  EXPECT_EQ(m.Progression(), 0);

  verifs.Echecs["C"] = {{0b1, {{4, 1, 2}}}};
  m.ActionnerSuite();
  ASSERT_NE(m.Interpretation(), nullptr);
  // The suggested next action depends on the outcome: re-check when a failure is shown, close when
  // nothing was found.
  EXPECT_EQ(m.PrendreFocus(), TModeleVerificationCoherence::TFocus::Reverifier);

  TModeleVerificationCoherence l(verifs, source);
  // The exception leaves from within the first check and must reach the caller, yet the model has
  // to leave its running state on the way; otherwise the window could not be closed afterwards.
  verifs.PendantCollecte = [] { throw std::runtime_error("panne"); };
  EXPECT_THROW(l.ActionnerSuite(), std::runtime_error);
  EXPECT_TRUE(l.PeutFermer());
  EXPECT_FALSE(l.VerificationEnCours());
  EXPECT_EQ(l.LibelleSuite(), "Relancer la vérification");
}
