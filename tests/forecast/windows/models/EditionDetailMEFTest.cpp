// The MEF detail rows edited on a product base: each edit through the relation orders on every
// relation of the row, in one transaction; refused edits change nothing and show the message.
#include <gtest/gtest.h>

#include "forecast/windows/models/EditionDetailMEF.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"

namespace brevanor::test {
namespace {

struct ServicesDetailEssai : IServicesDetailMEF {
  std::int32_t ChoisirPas(const char* titre, std::int32_t courant) override {
    Titre = titre, Courant = courant;
    if (Suivants.empty()) return Pas;
    const std::int32_t p = Suivants.front();
    Suivants.erase(Suivants.begin());
    return p;
  }
  bool ConfirmerSuppressionInutilises(bool& tous) override {
    Proposes.push_back(tous);
    tous = Tous;
    return true;
  }
  bool Question(const std::string& texte, bool) override {
    Questions.push_back(texte);
    return Oui;
  }
  bool ChoisirPonderation(std::uint32_t& p) override {
    p = Ponderation;
    return Ponderation != 0;
  }
  bool ChoisirMatiere(std::uint32_t& m) override {
    m = Matiere;
    return Matiere != 0;
  }
  bool ChoisirDiscipline(std::uint32_t& d) override {
    d = Discipline;
    return Discipline != 0;
  }
  bool ChoisirModalite(std::uint32_t& m) override {
    m = Modalite;
    return Modalite != 0;
  }
  bool ChoisirColonnes(std::uint8_t& o) override {
    OptionsProposees = o;
    o = Colonnes;
    return true;
  }
  bool ConfirmerDeuxChoix(const std::string& texte, const std::string&, const std::string&, bool& premier) override {
    Questions.push_back(texte);
    Proposes.push_back(premier);
    premier = Premier;
    return Oui;
  }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  void SignalerModification() override { ++Signalees; }
  bool ConsultationSeule() override { return Consultation; }
  std::int32_t Pas = -1, Courant = -2;
  std::vector<std::int32_t> Suivants;
  std::uint32_t Ponderation = 0, Matiere = 0, Discipline = 0, Modalite = 0;
  std::uint8_t Colonnes = 0, OptionsProposees = 0xFF;
  bool Tous = false, Oui = true, Premier = true;
  std::vector<std::string> Questions;
  std::vector<bool> Proposes;
  std::string Titre;
  std::vector<std::string> Messages;
  int Bips = 0, Signalees = 0;
  bool Consultation = false;
};

class EditionDetailMEF : public EssaiPrevision {
 protected:
  TypeRelationMatiereMEF Lue(std::uint32_t n) {
    TypeRelationMatiereMEF r;
    EXPECT_TRUE(TRelationMatiereMEF::Lire(Base, n, r));
    return r;
  }
  // The rows of the MEF, the one titled so (a relation row, the first in display order).
  const TLigneDetailMEF& Ligne(const std::set<std::uint32_t>& mefs, const std::string& titre) {
    Lignes.Construire(Base, mefs, true);
    Lignes.CalculerCles(ColDetailMatiere);
    for (const TLigneDetailMEF* l : Lignes.Affichees())
      if (!l->EstTitre() && l->Titre == titre) return *l;
    ADD_FAILURE() << titre;
    return Lignes.Lignes().front();
  }
  std::int32_t Pas(double duree) { return TOutilDuree::DureeVersPas(Contexte, TDuree(duree)); }
  static TSaisieCellule Saisie(const std::string& texte) { return {.Validee = true, .Texte = texte, .Sortie = 0}; }

  TLignesDetailMEF Lignes;
  ServicesDetailEssai S;
};

// A row common to two MEF: its headcount is not editable; its pupils per group change in both
// MEF, an empty entry storing 0 (then shown "-").
TEST_F(EditionDetailMEF, CommonRowRefusesTheHeadcountAndSetsPupilsPerGroupInBothMEF) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure), mb = RelationDe(b, maths, 4 * Heure);
  Nombre(ma, "TOrdreModifierEffectifRelationMatiereMEF", 20);
  TEditionDetailMEF e(Base, &S);

  EXPECT_FALSE(e.EditerEffectif(Ligne({a, b}, "MATHS"), Saisie("12")));
  EXPECT_EQ(Lue(ma).Effectif, 20u);

  ASSERT_TRUE(e.EditerEffectifParGroupe(Ligne({a, b}, "MATHS"), Saisie(" 14 ")));
  EXPECT_EQ(Lue(ma).EffectifParGroupe, 14u);
  EXPECT_EQ(Lue(mb).EffectifParGroupe, 14u);
  ASSERT_TRUE(e.EditerEffectifParGroupe(Ligne({a, b}, "MATHS"), Saisie("")));
  EXPECT_EQ(Lue(ma).EffectifParGroupe, 0u);
  EXPECT_EQ(Lue(mb).EffectifParGroupe, 0u);
  EXPECT_EQ(Lignes.TexteCellule(Ligne({a, b}, "MATHS"), ColDetailEffectifParGroupe), "-");
  EXPECT_EQ(S.Signalees, 2);

  // On the row of one MEF the headcount is set; a text that is no number changes nothing.
  ASSERT_TRUE(e.EditerEffectif(Ligne({a}, "MATHS"), Saisie("25")));
  EXPECT_EQ(Lue(ma).Effectif, 25u);
  EXPECT_FALSE(e.EditerEffectif(Ligne({a}, "MATHS"), Saisie("2x")));
  EXPECT_EQ(Lue(ma).Effectif, 25u);
}

// A new weighting on a row common to two MEF changes both MEF's relations.
TEST_F(EditionDetailMEF, WeightingOfACommonRowChangesBothMEF) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure), mb = RelationDe(b, maths, 4 * Heure);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  const std::uint32_t p = NumeroCourantGenre(GenrePonderation, Base);
  ASSERT_NE(p, Lue(ma).Ponderation);
  TEditionDetailMEF e(Base, &S);
  EXPECT_FALSE(e.ChoisirPonderation(Ligne({a, b}, "MATHS")));  // cancelled
  S.Ponderation = p;
  ASSERT_TRUE(e.ChoisirPonderation(Ligne({a, b}, "MATHS")));
  EXPECT_EQ(Lue(ma).Ponderation, p);
  EXPECT_EQ(Lue(mb).Ponderation, p);
}

// The duration choosers: each establishment duration from its own order; the GEP class hours
// move the minimum, the maximum and the establishment class duration that followed them; a
// maximum below the minimum is reported and changes nothing, a good pair clears the split.
TEST_F(EditionDetailMEF, DurationChoosersSetTheRelationsHours) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(mef, "MATHS", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMinimumRelationMatiereMEF", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMaximumRelationMatiereMEF", 4 * Heure);
  TEditionDetailMEF e(Base, &S);
  S.Pas = Pas(Heure);
  ASSERT_TRUE(e.ChoisirDureeEtablissement(Ligne({mef}, "MATHS"), 1));
  ASSERT_TRUE(e.ChoisirDureeEtablissement(Ligne({mef}, "MATHS"), 2));
  TypeRelationMatiereMEF r = Lue(rel);
  EXPECT_NEAR(r.DureeDedoubleeEtablissement, Heure, 1e-9);
  EXPECT_NEAR(r.DureeReduiteEtablissement, Heure, 1e-9);
  EXPECT_NEAR(r.DureeClasseEtablissement, 4 * Heure, 1e-9);

  S.Pas = Pas(3 * Heure);
  ASSERT_TRUE(e.ChoisirDureeClasseGEP(Ligne({mef}, "MATHS")));
  EXPECT_EQ(S.Courant, Pas(4 * Heure));
  r = Lue(rel);
  EXPECT_NEAR(r.DureeMinimum, 3 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeMaximum, 3 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeClasseEtablissement, 3 * Heure, 1e-9);

  S.Suivants = {Pas(2 * Heure), Pas(Heure)};
  EXPECT_FALSE(e.ChoisirDureesMinMaxGEP(Ligne({mef}, "MATHS")));
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_NE(S.Messages[0], "ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin");  // its French text
  EXPECT_NEAR(Lue(rel).DureeMinimum, 3 * Heure, 1e-9);
  ASSERT_TRUE(e.ChoisirDureeDedoubleeGEP(Ligne({mef}, "MATHS")));  // 3 h split on 3 h: 6 h
  S.Suivants = {Pas(2 * Heure), Pas(5 * Heure)};
  ASSERT_TRUE(e.ChoisirDureesMinMaxGEP(Ligne({mef}, "MATHS")));
  EXPECT_STREQ(S.Titre.c_str(), "FicDetailMEFDureeMaximum");
  r = Lue(rel);
  EXPECT_NEAR(r.DureeMinimum, 2 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeMaximum, 5 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeDedoublee, 0, 1e-9);
}

// The GEP split of 1 h on minimum = maximum = 4 h: 5 h both, and the establishment split, 0
// before, becomes 1 h; a cancelled chooser changes nothing.
TEST_F(EditionDetailMEF, GEPSplitMovesTheHours) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(mef, "MATHS", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMinimumRelationMatiereMEF", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMaximumRelationMatiereMEF", 4 * Heure);
  ASSERT_GT(Pas(Heure), 0);
  TEditionDetailMEF e(Base, &S);

  EXPECT_FALSE(e.ChoisirDureeDedoubleeGEP(Ligne({mef}, "MATHS")));  // cancelled
  EXPECT_EQ(S.Courant, 0);
  EXPECT_STREQ(S.Titre.c_str(), "FicCoursDuree");

  S.Pas = Pas(Heure);
  ASSERT_TRUE(e.ChoisirDureeDedoubleeGEP(Ligne({mef}, "MATHS")));
  TypeRelationMatiereMEF r = Lue(rel);
  EXPECT_NEAR(r.DureeDedoublee, Heure, 1e-9);
  EXPECT_NEAR(r.DureeMinimum, 5 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeMaximum, 5 * Heure, 1e-9);
  EXPECT_NEAR(r.DureeDedoubleeEtablissement, Heure, 1e-9);

}

// A row whose second relation went away under it: the order on it is refused, so the first
// relation's change is undone too, with a beep and the order's message; nothing is signalled.
TEST_F(EditionDetailMEF, ARefusalOnOneRelationUndoesTheWholeEdit) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure), mb = RelationDe(b, maths, 4 * Heure);
  Nombre(ma, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
  Nombre(mb, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
  const TLigneDetailMEF ligne = Ligne({a, b}, "MATHS");
  ASSERT_EQ(ligne.Relations, (std::set<std::uint32_t>{ma, mb}));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerRelationMatiereMEF(Base, mb, &r)) << Texte(r);
  TEditionDetailMEF e(Base, &S);
  EXPECT_FALSE(e.EditerEffectifParGroupe(ligne, Saisie("20")));
  EXPECT_EQ(Lue(ma).EffectifParGroupe, 12u);
  EXPECT_EQ(S.Bips, 1);
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_FALSE(S.Messages[0].empty());
  EXPECT_EQ(S.Signalees, 0);
}

// The sub-service button splits a service into two sub-services, then adds one; the activation
// switches the row with its sub-services off and on again; consultation edits nothing.
TEST_F(EditionDetailMEF, SubServicesActivationAndConsultation) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(mef, "MATHS", 4 * Heure);
  TEditionDetailMEF e(Base, &S);

  ASSERT_TRUE(e.CreerSousServices(Ligne({mef}, "MATHS")));
  EXPECT_EQ(TRelationMatiereMEF::Filles(Base, rel).size(), 2u);
  ASSERT_TRUE(e.CreerSousServices(Ligne({mef}, "MATHS")));
  const std::vector<std::uint32_t> filles = TRelationMatiereMEF::Filles(Base, rel);
  ASSERT_EQ(filles.size(), 3u);

  ASSERT_TRUE(e.BasculerActivation(Ligne({mef}, "MATHS")));
  EXPECT_EQ(Lue(rel).Desactivee, 1);
  for (const std::uint32_t f : filles) EXPECT_EQ(Lue(f).Desactivee, 1) << f;
  EXPECT_FALSE(e.CreerSousServices(Ligne({mef}, "MATHS")));  // a switched-off row
  ASSERT_TRUE(e.BasculerActivation(Ligne({mef}, "MATHS")));
  EXPECT_EQ(Lue(rel).Desactivee, 0);
  EXPECT_EQ(S.Signalees, 0);  // neither signals

  S.Consultation = true;
  S.Pas = Pas(Heure);
  EXPECT_FALSE(e.BasculerActivation(Ligne({mef}, "MATHS")));
  EXPECT_FALSE(e.CreerSousServices(Ligne({mef}, "MATHS")));
  EXPECT_FALSE(e.EditerEffectif(Ligne({mef}, "MATHS"), Saisie("9")));
  EXPECT_EQ(Lue(rel).Desactivee, 0);
  EXPECT_EQ(Lue(rel).Effectif, 0u);
  EXPECT_EQ(TRelationMatiereMEF::Filles(Base, rel).size(), 3u);
}

// Deleting a row asks first, naming the administration base; No keeps it, Yes deletes the
// service with its sub-services.
TEST_F(EditionDetailMEF, DeletingARowAsksThenDeletesItWithItsSubServices) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(mef, "MATHS", 4 * Heure);
  TEditionDetailMEF e(Base, &S);
  ASSERT_TRUE(e.CreerSousServices(Ligne({mef}, "MATHS")));
  const std::vector<std::uint32_t> filles = TRelationMatiereMEF::Filles(Base, rel);
  ASSERT_EQ(filles.size(), 2u);
  S.Oui = false;
  EXPECT_FALSE(e.SupprimerLigne(Ligne({mef}, "MATHS")));
  EXPECT_TRUE(TRelationMatiereMEF::Existe(Base, rel));
  ASSERT_EQ(S.Questions.size(), 1u);
  EXPECT_NE(S.Questions[0].find("GEP"), std::string::npos) << S.Questions[0];
  S.Oui = true;
  ASSERT_TRUE(e.SupprimerLigne(Ligne({mef}, "MATHS")));
  EXPECT_FALSE(TRelationMatiereMEF::Existe(Base, rel));
  for (const std::uint32_t f : filles) EXPECT_FALSE(TRelationMatiereMEF::Existe(Base, f));
}

// Removing unused services: of the detail's MEF only, then, with every MEF chosen, of a MEF not
// shown too; the choice is offered again the next time.
TEST_F(EditionDetailMEF, RemovingUnusedServicesCleansTheChosenMEF) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t ra = Relation(a, "MATHS", 4 * Heure), rb = Relation(b, "SVT", 2 * Heure);
  const std::uint32_t garde = Relation(a, "ANGLAIS", 3 * Heure);
  Nombre(ra, "TOrdreModifierDesactiveeRelationMatiereMEF", 1);
  Nombre(rb, "TOrdreModifierDesactiveeRelationMatiereMEF", 1);
  SessionPrevision(Base).MEFsDuDetail = {a};
  TEditionDetailMEF e(Base, &S);
  ASSERT_TRUE(e.SupprimerServicesInutilises());
  EXPECT_FALSE(TRelationMatiereMEF::Existe(Base, ra));
  EXPECT_TRUE(TRelationMatiereMEF::Existe(Base, rb));
  EXPECT_TRUE(TRelationMatiereMEF::Existe(Base, garde));
  S.Tous = true;
  ASSERT_TRUE(e.SupprimerServicesInutilises());
  EXPECT_FALSE(TRelationMatiereMEF::Existe(Base, rb));
  EXPECT_TRUE(TRelationMatiereMEF::Existe(Base, garde));
  (void)e.SupprimerServicesInutilises();
  EXPECT_EQ(S.Proposes, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The subject chooser: on the creation row a relation of the subject for every MEF shown; an
// ordinary row takes no subject; a sub-service row changes its own.
TEST_F(EditionDetailMEF, SubjectChooserCreatesForEveryMEFAndRenamesOnlySubServices) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t maths = Matiere("MATHS"), svt = Matiere("SVT");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure);
  SessionPrevision(Base).MEFsDuDetail = {a, b};
  TEditionDetailMEF e(Base, &S);
  EXPECT_FALSE(e.ChoisirMatiere(nullptr));  // cancelled
  S.Matiere = svt;
  ASSERT_TRUE(e.ChoisirMatiere(nullptr));
  for (const std::uint32_t mef : {a, b}) {
    ASSERT_TRUE(TRelationMatiereMEF::Chercher(Base, mef, svt, 0)) << mef;
    EXPECT_EQ(Lue(NumeroCourantTable(TRelationMatiereMEF::Table(Base))).CreationManuelle, 1);
  }
  EXPECT_EQ(S.Signalees, 1);

  EXPECT_FALSE(e.ChoisirMatiere(&Ligne({a}, "MATHS")));  // a mother takes no subject
  EXPECT_EQ(Lue(ma).Matiere, maths);
  ASSERT_TRUE(e.CreerSousServices(Ligne({a}, "MATHS")));
  const std::uint32_t fille = TRelationMatiereMEF::Filles(Base, ma).front();
  Lignes.Construire(Base, {a}, true);
  Lignes.CalculerCles(ColDetailMatiere);
  const TLigneDetailMEF* sous = nullptr;
  for (const TLigneDetailMEF* l : Lignes.Affichees())
    if (l->Relations.count(fille) != 0) sous = l;
  ASSERT_NE(sous, nullptr);
  const TLigneDetailMEF copie = *sous;
  ASSERT_TRUE(e.ChoisirMatiere(&copie));
  EXPECT_EQ(Lue(fille).Matiere, svt);
  EXPECT_EQ(Lue(ma).Matiere, maths);
}

// Election mode and discipline change every relation of a common row; the weighting of one
// MEF's row moves its relation off the structure it shared, which the other MEF keeps.
TEST_F(EditionDetailMEF, ModeDisciplineAndWeightingFollowTheStructures) {
  const std::uint32_t niveau = NiveauDeLigne(Base, 1);
  const std::uint32_t a = Mef("M1", "Seconde A");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierNiveauMEF(Base, niveau, &r)) << Texte(r);
  const std::uint32_t b = Mef("M2", "Seconde B");
  ASSERT_TRUE(ModifierNiveauMEF(Base, niveau, &r)) << Texte(r);
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure), mb = RelationDe(b, maths, 4 * Heure);
  std::vector<std::uint32_t> partagee = StructuresPRVDeRelationMatiereMEF(Base, ma);
  ASSERT_EQ(partagee.size(), 1u);
  ASSERT_EQ(StructuresPRVDeRelationMatiereMEF(Base, mb), partagee);

  TEditionDetailMEF e(Base, &S);
  ASSERT_TRUE(CreerDiscipline(Base, "MATHEMATIQUES", &r)) << Texte(r);
  S.Discipline = NumeroCourantGenre(GenreDiscipline, Base);
  ASSERT_TRUE(e.ChoisirDiscipline(Ligne({a, b}, "MATHS")));
  EXPECT_EQ(Lue(ma).Discipline, S.Discipline);
  EXPECT_EQ(Lue(mb).Discipline, S.Discipline);
  // Both together: still one structure for the two.
  partagee = StructuresPRVDeRelationMatiereMEF(Base, ma);
  ASSERT_EQ(StructuresPRVDeRelationMatiereMEF(Base, mb), partagee);

  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  S.Ponderation = NumeroCourantGenre(GenrePonderation, Base);
  ASSERT_TRUE(e.ChoisirPonderation(Ligne({a}, "MATHS")));
  const std::vector<std::uint32_t> propre = StructuresPRVDeRelationMatiereMEF(Base, ma);
  ASSERT_EQ(propre.size(), 1u);
  EXPECT_NE(propre, partagee);
  EXPECT_EQ(StructuresPRVDeRelationMatiereMEF(Base, mb), partagee);
  TypeStructurePRV s;
  ASSERT_TRUE(TStructurePRV::Lire(Base, propre.front(), s));
  EXPECT_EQ(s.Ponderation, S.Ponderation);

  S.Modalite = 2;
  ASSERT_TRUE(e.ChoisirModalite(Ligne({a}, "MATHS")));
  EXPECT_EQ(Lue(ma).ModaliteDElection, 2);
  ASSERT_TRUE(TStructurePRV::Lire(Base, StructuresPRVDeRelationMatiereMEF(Base, ma).front(), s));
  EXPECT_EQ(s.Modalite, 2u);
  EXPECT_EQ(StructuresPRVDeRelationMatiereMEF(Base, mb), partagee);
}

// Switching every service: all on asks to switch them off; a mix asks which, on first; all off
// asks to switch them on. No changes nothing.
TEST_F(EditionDetailMEF, GeneralActivationAsksAccordingToTheServicesStates) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t ma = Relation(a, "MATHS", 4 * Heure), mb = Relation(b, "SVT", 2 * Heure);
  SessionPrevision(Base).MEFsDuDetail = {a, b};
  TEditionDetailMEF e(Base, &S);
  S.Oui = false;
  EXPECT_FALSE(e.BasculerActivationGenerale());
  EXPECT_EQ(Lue(ma).Desactivee, 0);
  S.Oui = true;
  ASSERT_TRUE(e.BasculerActivationGenerale());
  EXPECT_EQ(Lue(ma).Desactivee, 1);
  EXPECT_EQ(Lue(mb).Desactivee, 1);
  ASSERT_TRUE(e.BasculerActivationGenerale());  // all off: switched on
  EXPECT_EQ(Lue(mb).Desactivee, 0);

  ASSERT_TRUE(e.BasculerActivation(Ligne({a}, "MATHS")));
  const std::size_t avant = S.Proposes.size();
  S.Premier = false;  // the second choice: switch everything off
  ASSERT_TRUE(e.BasculerActivationGenerale());
  ASSERT_EQ(S.Proposes.size(), avant + 1);
  EXPECT_TRUE(S.Proposes.back());  // switching on offered first
  EXPECT_EQ(Lue(ma).Desactivee, 1);
  EXPECT_EQ(Lue(mb).Desactivee, 1);
  std::string off, on;
  TraduireCle("ficDetailMEFConfirmezLaDesactivation", off);
  TraduireCle("ficDetailMEFConfirmezLActivation", on);
  EXPECT_EQ(S.Questions.at(0), off);
  EXPECT_EQ(S.Questions.at(2), on);
}

// The column options write byte 1 of the forecast preferences whole, byte 0 kept; the same
// options send nothing.
TEST_F(EditionDetailMEF, ColumnOptionsWriteTheirByteWhole) {
  TypeInfosBase* infos = InfosBases(Contexte, Base->GetNumero());
  ASSERT_NE(infos, nullptr);
  ASSERT_TRUE(ReglageReussi(SetModePrev1(Contexte, *infos, true)));
  TEditionDetailMEF e(Base, &S);
  S.Colonnes = MasquerPonderationDetail | MasquerGEPDetail;
  ASSERT_TRUE(e.ParametrerColonnes());
  EXPECT_EQ(S.OptionsProposees, 0);
  EXPECT_EQ(OptionsColonnesDetailMEF(Base), MasquerPonderationDetail | MasquerGEPDetail);
  EXPECT_TRUE(LireChamp<ChampModePrev1>(*InfosBases(Contexte, Base->GetNumero())));
  EXPECT_FALSE(e.ParametrerColonnes());  // unchanged
  const auto v = ColonnesVisiblesDetailMEF(OptionsColonnesDetailMEF(Base));
  EXPECT_FALSE(v[ColDetailPonderation]);
  EXPECT_TRUE(v[ColDetailModalite]);
  EXPECT_FALSE(v[ColDetailMinMaxGEP]);
  EXPECT_TRUE(v[ColDetailClasseEta]);
}

}  // namespace
}  // namespace brevanor::test
