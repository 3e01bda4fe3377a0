// What the deletion of classes and class parts checks and puts to the user, without a base: the
// refused elements taken out with their reasons in kind order, the refusal of one, several or
// all, the question and the report by the counts left; texts through a dictionary that keeps
// each key and shows its slots, so the reasons and the arguments can be read in place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/SuppressionClasses.h"

namespace brevanor::test {

namespace {

using Numeros = std::vector<std::uint32_t>;

bool scFinit(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// The key itself, then its reason places and its argument directives.
std::string scTraduire(std::string_view cle) {
  std::string t(cle);
  if (cle.find("TroisReferencements") != std::string_view::npos)
    t += "[$1|$2|$3]";
  else if (cle.find("DeuxReferencements") != std::string_view::npos)
    t += "[$1|$2]";
  else if (cle.find("UnReferencement") != std::string_view::npos)
    t += "[$1]";
  if (scFinit(cle, "_DD"))
    t += "(%d/%d)";
  else if (scFinit(cle, "_D"))
    t += "(%d)";
  else if (scFinit(cle, "_S"))
    t += "(%s)";
  return t;
}

const TTraductionAction scTr = &scTraduire;
const std::string scR10 = "WinAffClasseRefClasseParRelationCoursRessourceDeCours",
                  scR11 = "WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse",
                  scR19 = "WinAffClasseRefClasseSuppressionPartieDeClasseImpossible",
                  scP2 = "WinAffClasseRefPartieDeClasseParRelationCoursRessource",
                  scP9 = "WinAffClasseRefPartieDeClasseParPartitionSysteme";

// Classes and parts in memory: those listed exist, with the reference kinds given.
class TSourceSuppressionEnMemoire : public ISourceSuppressionClasses {
 public:
  std::map<std::uint32_t, std::uint32_t> Classes, Parties;  // number -> every kind that refers to it
  std::set<std::uint32_t> MasquesClasses, MasquesParties;    // the masks asked
  bool ClasseExiste(std::uint32_t c) override { return Classes.count(c) != 0; }
  std::uint32_t ReferencesClasse(std::uint32_t c, std::uint32_t masque) override {
    MasquesClasses.insert(masque);
    return Classes.at(c);  // the checks hold it to the mask
  }
  std::string NomClasse(std::uint32_t c) override { return "C" + std::to_string(c); }
  bool PartieExiste(std::uint32_t p) override { return Parties.count(p) != 0; }
  std::uint32_t ReferencesPartie(std::uint32_t p, std::uint32_t masque) override {
    MasquesParties.insert(masque);
    return Parties.at(p);
  }
  std::string NomPartie(std::uint32_t p) override { return "<C1> p" + std::to_string(p); }
};

constexpr std::uint32_t scBit(std::uint8_t k) { return 1u << k; }

}  // namespace

TEST(SuppressionClasses, TheElementsGoToTheClassesOrThePartsAndTheFormatsAreTranslatedOnce) {
  TypeMultiEditionListeClasses m;
  m.Confirme = 1;
  m.RefusClasses = "ancien";
  InitialiserMultiEditionClasses(m, {5, 3 | (7u << 16), 2, ElementNiveau(4), 3 | (9u << 16), 5, ElementNiveau(0)}, scTr);
  // Level rows name nothing.
  EXPECT_EQ(m.Classes, (Numeros{2, 5}));
  EXPECT_EQ(m.Parties, (Numeros{7, 9}));
  EXPECT_EQ(m.Confirme, 0);
  EXPECT_TRUE(m.RefusClasses.empty());
  EXPECT_EQ(m.Titre, "WinAffProfesseurSuppressionImpossible");
  EXPECT_EQ(m.ConfirmationAutresClasses, "WinAffClasseConfirmationSuppressionAutresClasses_D(%d)");
  EXPECT_EQ(m.ErreurUnePartie, "WinAffClasseErreurSuppressionUnePartieDeClasse_S(%s)");
  EXPECT_EQ(m.ErreurPlusieursClassesEtParties, "WinAffClasseErreurSuppressionPlusieursClassesEtParties_D(%d)");
}

TEST(SuppressionClasses, ChecksTakeOutMissingAndReferencedElementsAndExplainThemInKindOrder) {
  TSourceSuppressionEnMemoire source;
  // 1 and 5 free; 2 in courses with a used part; 3 gone; 4 in class councils only; 6 the
  // empty class (no reason text).
  source.Classes = {{1, 0}, {2, scBit(RefClasseCours) | scBit(RefClassePartieNonSupprimable)},
                    {4, scBit(RefClasseConseils)}, {5, 0}, {6, scBit(RefClasseVide)}};
  // 7 free; 8 in courses and of a generated partition; 9 in courses; 10 gone.
  source.Parties = {{7, 0}, {8, scBit(RefPartieCours) | scBit(RefPartiePartitionSysteme)}, {9, scBit(RefPartieCours)}};
  struct Cas {
    Numeros classes, parties;
    bool vs;
    Numeros restent, restentParties;
    std::string refusClasses, refusParties;
  };
  const std::string une = "WinAffClasseSuppressionImpossibleUneClasse", plusieurs =
                                                                            "WinAffClasseSuppressionImpossiblePlusieursClasses",
                    toutes = "WinAffClasseSuppressionImpossibleToutesLesClasses";
  const std::vector<Cas> cas{
      // The councils count only with the school-life option.
      {{1, 2, 3, 4}, {}, false, {1, 4}, {}, une + "DeuxReferencements_S[" + scR10 + "|" + scR19 + "](C2)", ""},
      {{1, 2, 3, 4}, {}, true, {1}, {}, plusieurs + "TroisReferencements_DD[" + scR10 + "|" + scR11 + "|" + scR19 + "](2/3)", ""},
      {{2, 4}, {}, true, {}, {}, toutes + "TroisReferencements[" + scR10 + "|" + scR11 + "|" + scR19 + "]", ""},
      {{2}, {}, false, {}, {}, une + "DeuxReferencements_S[" + scR10 + "|" + scR19 + "](C2)", ""},
      {{6, 5}, {}, false, {5}, {}, une + "UnReferencement_S[](C6)", ""},
      {{3, 5}, {10, 7}, false, {5}, {7}, "", ""},
      // Parts: their own templates and reasons, whatever the classes.
      {{1}, {7, 8, 9}, false, {1}, {7},
       "", "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesDeuxReferencements_DD[" + scP2 + "|" + scP9 + "](2/3)"},
      {{}, {9}, false, {}, {}, "", "WinAffClasseSuppressionImpossibleUnePartieDeClasseUnReferencement_S[" + scP2 + "](<C1> p9)"},
      {{}, {8, 9}, false, {}, {},
       "", "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesDeuxReferencements[" + scP2 + "|" + scP9 + "]"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    std::vector<std::uint32_t> elements = c.classes;
    for (const std::uint32_t p : c.parties) elements.push_back(1 | (p << 16));
    TypeMultiEditionListeClasses m;
    InitialiserMultiEditionClasses(m, elements, scTr);
    VerifierSuppressionClasses(m, source, c.vs, scTr);
    VerifierSuppressionParties(m, source, scTr);
    EXPECT_EQ(m.Classes, c.restent) << i;
    EXPECT_EQ(m.Parties, c.restentParties) << i;
    EXPECT_EQ(m.RefusClasses, c.refusClasses) << i;
    EXPECT_EQ(m.RefusParties, c.refusParties) << i;
  }
  EXPECT_EQ(source.MasquesClasses, (std::set<std::uint32_t>{0x80401, 0x80C01}));
  EXPECT_EQ(source.MasquesParties, (std::set<std::uint32_t>{0x205}));
}

TEST(SuppressionClasses, TheQuestionFollowsWhatIsLeftAndIsPutEvenWithConfirmationsOff) {
  struct Cas {
    std::size_t classes, parties;
    const char *refusClasses, *refusParties, *nom;
    bool avis;
    std::string texte;
  };
  const std::string c = "WinAffClasseConfirmationSuppression";
  const std::vector<Cas> cas{
      {0, 0, "", "", "", true, ""},  // nothing to say: nothing shown
      {0, 0, "RC", "", "", true, "RC"},
      {0, 0, "RC", "RP", "", true, "RC\r\nRP"},
      {1, 0, "", "", "C1", false, c + "UneClasse_S(C1)"},
      {0, 1, "", "", "<C1> a", false, c + "UnePartieDeClasse_S(<C1> a)"},
      // Two classes, one refused: the refused explained, then the other asked about.
      {1, 0, "RC", "", "C2", false, "RC\r\n" + c + "AutresClasses_D(1)"},
      {2, 0, "", "RP", "", false, "RP\r\n" + c + "AutresClasses_D(2)"},
      {0, 2, "RC", "", "", false, "RC\r\n" + c + "AutresPartiesDeClasses_D(2)"},
      {1, 2, "RC", "RP", "", false, "RC\r\nRP\r\n" + c + "AutresClassesEtParties_D(3)"},
      {2, 0, "", "", "", false, c + "PlusieursClasses_D(2)"},
      {0, 3, "", "", "", false, c + "PlusieursPartiesDeClasses_D(3)"},
      {1, 1, "", "", "", false, c + "PlusieursClassesEtParties_D(2)"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    TypeMultiEditionListeClasses m;
    InitialiserMultiEditionClasses(m, {}, scTr);
    m.Classes.assign(cas[i].classes, 1);
    m.Parties.assign(cas[i].parties, 2);
    m.RefusClasses = cas[i].refusClasses;
    m.RefusParties = cas[i].refusParties;
    const TQuestionAction q = QuestionSuppressionClasses(m, cas[i].nom);
    EXPECT_EQ(q.Texte, cas[i].texte) << i;
    EXPECT_EQ(q.Avis, cas[i].avis) << i;
    EXPECT_EQ(q.Demander, !cas[i].avis) << i;
    EXPECT_EQ(q.Titre, cas[i].avis ? "WinAffProfesseurSuppressionImpossible" : "") << i;
    EXPECT_EQ(QuestionActionPosee(q, false), !q.Texte.empty()) << i;
  }
}

TEST(SuppressionClasses, TheReportNamesTheOneElementKeptOrCountsThem) {
  struct Cas {
    std::size_t classes, parties;
    const char* nom;
    std::string texte;
  };
  const std::string e = "WinAffClasseErreurSuppression";
  for (const Cas& c : {Cas{1, 0, "C1", e + "UneClasse_S(C1)"}, Cas{0, 1, "<C1> a", e + "UnePartieDeClasse_S(<C1> a)"},
                       Cas{2, 0, "", e + "PlusieursClasses_D(2)"}, Cas{0, 3, "", e + "PlusieursPartiesDeClasses_D(3)"},
                       Cas{1, 1, "", e + "PlusieursClassesEtParties_D(2)"}}) {
    TypeMultiEditionListeClasses m;
    InitialiserMultiEditionClasses(m, {}, scTr);
    m.Classes.assign(c.classes, 1);
    m.Parties.assign(c.parties, 2);
    const TQuestionAction q = AvisErreurSuppressionClasses(m, c.nom);
    EXPECT_EQ(q.Texte, c.texte);
    EXPECT_TRUE(q.Avis && q.Toujours);
    EXPECT_TRUE(QuestionActionPosee(q, false));
  }
}

TEST(SuppressionClasses, OnePartIsRefusedWithItsReasonsOrAskedAbout) {
  const TQuestionAction refus = RefusSuppressionUnePartie("<C1> a", scBit(RefPartieCours) | scBit(RefPartiePartitionSysteme), scTr);
  EXPECT_EQ(refus.Titre, "WinAffProfesseurSuppressionImpossible");
  EXPECT_EQ(refus.Texte, "WinAffClasseSuppressionImpossibleUnePartieDeClasseDeuxReferencements_S[" + scP2 + "|" + scP9 +
                             "](<C1> a)");
  EXPECT_TRUE(refus.Avis && QuestionActionPosee(refus, false));
  const TQuestionAction question = QuestionSuppressionUnePartie("<C1> a", scTr);
  EXPECT_EQ(question.Texte, "WinAffClasseConfirmationSuppressionUnePartieDeClasse_S(<C1> a)");
  EXPECT_TRUE(question.Demander && !question.Avis && QuestionActionPosee(question, false));
  // A name that looks like a directive or a reason place stays as it is.
  EXPECT_EQ(QuestionSuppressionUnePartie("%d $1", scTr).Texte,
            "WinAffClasseConfirmationSuppressionUnePartieDeClasse_S(%d $1)");
}

}  // namespace brevanor::test
