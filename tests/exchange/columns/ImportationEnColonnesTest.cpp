/*
 * Runs the column importer over a base held in memory, so that lookups, creations and previews can
 * be counted one by one. A small subclass with three fields is driven either through its
 * find-or-create helpers or with delimited text: a source cuts the text into columns, a mapping
 * ties these to fields, and a preview or a full run treats the lines. The fake base numbers
 * records by position plus one and answers 0 when nothing matches; the numbers expected in the
 * tests rest on that rule.
 */
#include "exchange/columns/ImportationEnColonnes.h"

#include <gtest/gtest.h>

#include <map>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/SourcesTexte.h"
#include "../EssaisEchange.h"

using namespace brevanor;

namespace {

// A base of records by kind, each a list of key texts; records the lookups and writes.
struct TFaussesCiblesImport : ICiblesImport {
  // Values are compared by position: a subject holds its code then its label, a teacher the name
  // then the first name, a partition its class number then its name.
  struct TEnregistrement {
    TGenreCibleImport genre;
    std::vector<std::string> valeurs;
  };
  std::vector<TEnregistrement> enregistrements;
  std::vector<std::vector<std::string>> recherches;
  int ecrituresHorsSimulation = 0;
  int ecrituresEnSimulation = 0;
  bool sansEcriture = false;
  bool refuserCreations = false;
  std::vector<std::string> messages;
  std::array<std::string, 3> reserves{"Groupes", "Options", "Classe"};

  // Scans in insertion order and gives the first match as position plus one, which leaves 0 free
  // to mean that nothing matches.
  std::int32_t Chercher(TGenreCibleImport genre, std::uint8_t index, const std::vector<std::string>& cles) override {
    if (genre == TGenreCibleImport::Professeur) recherches.push_back(cles);
    for (std::size_t i = 0; i < enregistrements.size(); ++i) {
      const auto& e = enregistrements[i];
      if (e.genre != genre) continue;
      bool egal = true;
      if (genre == TGenreCibleImport::Matiere && index == indexcible::MatiereLibelle) {
        egal = e.valeurs[1] == cles[0];
      } else if (genre == TGenreCibleImport::Matiere && index == indexcible::MatiereCode) {
        egal = e.valeurs[0] == cles[0];
      } else {
        // The keys are compared with the first values of the record: {"100"} would match {"100",
        // "10010"}, whereas a key beyond the record's last value never matches.
        for (std::size_t k = 0; k < cles.size(); ++k) egal = egal && k < e.valeurs.size() && e.valeurs[k] == cles[k];
      }
      if (egal) return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
  }
  // The attempt is counted before the refusal is tested; otherwise the size after the append is
  // the number Chercher uses for that position.
  std::int32_t Creer(TGenreCibleImport genre, const std::vector<std::string>& valeurs) override {
    (sansEcriture ? ecrituresEnSimulation : ecrituresHorsSimulation)++;
    if (refuserCreations) return 0;
    enregistrements.push_back({genre, valeurs});
    return static_cast<std::int32_t>(enregistrements.size());
  }
  std::array<std::string, 3> NomsPartitionsReservees() override { return reserves; }
  void AfficherMessage(const std::string& m) override { messages.push_back(m); }
  // The work changes the live records, which are then replaced by the copy taken before it. The
  // flag makes Creer count these writes apart, and the counters are not put back, so a test can
  // still see that they took place.
  void ExecuterSansEcriture(const std::function<void()>& travail) override {
    sansEcriture = true;
    const auto copie = enregistrements;
    travail();
    enregistrements = copie;
    sansEcriture = false;
  }
};

// A small import: a code (mandatory, 5 characters), a label, a colour.
class TImportColonnesEssai : public TImportationEnColonnes {
 public:
  explicit TImportColonnesEssai(ICiblesImport* base) : TImportationEnColonnes(base) {
    LibelleEntite = TexteTraduit("WinImportationEnColonnesDataImportMatiere");
    // Called from this constructor because a virtual call made while the base class is being built
    // could not reach this class's DefinirChamps.
    Initialiser();
  }
  void DefinirChamps() override {
    AjouterChampTexte("CODE", true, "Code", "Code", 5);
    AjouterChampTexte("LIBELLE", false, "Libellé", "Libellé", 30);
    AjouterChampEntier("COULEUR", false, "Couleur", "Couleur", 0);
  }
  // The colour is read before the preview test, so a bad number or the value 13 is reported in
  // both modes, while the subject is looked up or created in a full run only.
  void TraiterLigne(int, const TCorrespondanceImport&) override {
    if (LireEntier("COULEUR") == 13) throw EExceptionImportStatut(3, "couleur treize");
    if (EnSimulation) return;
    (void)TrouverOuCreerMatiere(LireTexte("CODE"), LireTexte("LIBELLE"), false, 0);
  }
  void Titre(std::string& texte) const override { texte = "Essai"; }
};

// With avecCode false, column "1" is tied to no field, which leaves the mandatory CODE without a
// source.
std::unique_ptr<TCorrespondanceImport> CorrespondanceColonnesEssai(TImportColonnesEssai& import, bool avecCode) {
  auto c = std::make_unique<TCorrespondanceImport>();
  c->Associer("1", avecCode ? import.ChampParNom("CODE") : nullptr);
  c->Associer("2", import.ChampParNom("LIBELLE"));
  c->Associer("3", import.ChampParNom("COULEUR"));
  return c;
}

// The preview of the delimited lines (";", columns "1" to "3").
int SimulerTexteEssai(TImportSimulation& simulation, std::string_view texte) {
  auto flux = essai::FluxDe(texte);
  TSourceImportTxt source(&flux, ';', 0);
  // The text has no heading line, so the names are set by hand; they must equal those in
  // CorrespondanceColonnesEssai.
  source.Colonnes = {"1", "2", "3"};
  return simulation.Simuler(source);
}

}  // namespace

// Splits are tried from the shortest surname on, a slash fixes the split, and a teacher found by
// one of them is reused instead of created.
TEST(ImportationEnColonnesRecherches, ProfesseurParDecoupesDesMots) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  EXPECT_EQ(import.TrouverOuCreerProfesseur("DUPONT Jean Pierre", 0, false), 0);
  ASSERT_GE(base.recherches.size(), 2u);
  EXPECT_EQ(base.recherches[0], (std::vector<std::string>{"DUPONT", "Jean Pierre"}));
  EXPECT_EQ(base.recherches[1], (std::vector<std::string>{"DUPONT Jean", "Pierre"}));
  EXPECT_EQ(base.ecrituresHorsSimulation, 0);

  base.recherches.clear();
  (void)import.TrouverOuCreerProfesseur("DUPONT/Jean", 0, false);
  for (const auto& r : base.recherches) EXPECT_EQ(r, (std::vector<std::string>{"DUPONT", "Jean"}));

  // Found on the second split; created with the whole text when none matches.
  base.enregistrements.push_back({TGenreCibleImport::Professeur, {"DUPONT Jean", "Pierre"}});
  // {"DUPONT", "Jean Pierre"} misses, {"DUPONT Jean", "Pierre"} hits record 1, so nothing is
  // created although creation is allowed.
  EXPECT_EQ(import.TrouverOuCreerProfesseur("DUPONT Jean Pierre", 0, true), 1);
  const std::int32_t p = import.TrouverOuCreerProfesseur("MARTIN Paul", 0, true);
  ASSERT_EQ(p, 2);
  EXPECT_EQ(base.enregistrements[1].valeurs, (std::vector<std::string>{"MARTIN Paul", ""}));
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportProfesseur")).Crees, 1u);

  // A name of many words tries at most 16 splits.
  base.recherches.clear();
  std::string long_;
  for (int i = 0; i < 40; ++i) long_ += "M" + std::to_string(i) + " ";
  (void)import.TrouverOuCreerProfesseur(long_, 0, false);
  // Forty words allow 39 splits; the bound of 17 leaves room for one lookup besides the 16 splits.
  EXPECT_LE(base.recherches.size(), 17u);
}

TEST(ImportationEnColonnesRecherches, MatiereCreeeAvecLeCodeDuLibelle) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  const std::int32_t p = import.TrouverOuCreerMatiere("", "Mathématiques appliquées", false, 0);
  ASSERT_GT(p, 0);
  // Six characters in capitals, not six bytes: É takes two bytes in UTF-8, so this code is seven
  // bytes long.
  EXPECT_EQ(base.enregistrements[0].valeurs[0], "MATHÉM");
  // Found again by its code.
  EXPECT_EQ(import.TrouverOuCreerMatiere("MATHÉM", "Autre", false, 0), p);
  EXPECT_EQ(import.TrouverOuCreerMatiere("", "", false, 7), 7);
  // A refused creation gives the default and counts nothing.
  base.refuserCreations = true;
  EXPECT_EQ(import.TrouverOuCreerMatiere("PHYS", "Physique", false, 9), 9);
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportMatiere")).Crees, 1u);
}

TEST(ImportationEnColonnesRecherches, PartitionReserveeRenommeeUneFois) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  base.enregistrements.push_back({TGenreCibleImport::Partition, {"1", "options1"}});
  const std::int32_t a = import.TrouverOuCreerPartition("options", 1, 0);
  // Case does not matter, neither for the reserved name nor for the renaming already done: the
  // second call gets options2 back instead of making options3.
  const std::int32_t b = import.TrouverOuCreerPartition("OPTIONS", 1, 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(base.enregistrements[static_cast<std::size_t>(a) - 1].valeurs[1], "options2");
  // A name that is not reserved is kept.
  const std::int32_t c = import.TrouverOuCreerPartition("LV2", 1, 0);
  EXPECT_EQ(base.enregistrements[static_cast<std::size_t>(c) - 1].valeurs[1], "LV2");
}

TEST(ImportationEnColonnesRecherches, MEFParCodesEtCivilite) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  // The text 10010010 is cut into 100 and 10010, the two keys of this record.
  base.enregistrements.push_back({TGenreCibleImport::MEF, {"100", "10010"}});
  EXPECT_EQ(import.TrouverMEFParCodes("10010010", 0), 1);
  EXPECT_EQ(import.TrouverMEFParCodes("999", 5), 5);
  EXPECT_EQ(import.TrouverCivilite("", 0), 0);
  base.enregistrements.push_back({TGenreCibleImport::Civilite, {"M."}});
  EXPECT_EQ(import.TrouverCivilite("M.", 0), 2);
  EXPECT_EQ(import.TrouverCivilite("Mme", 0), 0);
}

TEST(ImportationEnColonnesBilan, CreesModifiesEtSuite) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  const std::string entite = import.LibelleEntite;
  EXPECT_EQ(import.TexteBilan(), TexteTraduit("FicImportAucuneDonnee"));
  import.CompterCreation(entite, 3);
  import.CompterModification(entite, 2);
  const std::string principal = Formater(TexteTraduit("FicImportFormatMessageEntitePrincipaleCreatModif"),
                                         {3, entite, 2, entite});
  EXPECT_EQ(import.TexteBilan(), principal);
  import.CompterCreation("Ville(s)", 4);
  EXPECT_EQ(import.TexteBilan(), principal + "\r\n" + TexteTraduit("FicImportSuiteMessageFin") + "\r\n4 Ville(s).");
  // Counts go past 16 bits without wrapping into each other.
  import.CompterCreation("Ville(s)", 70000);
  // 4 + 70000 = 70004, above the 65535 that 16 bits can hold; a 16-bit count would have wrapped to
  // 4468.
  EXPECT_EQ(import.Bilan().at("Ville(s)").Crees, 70004u);
  EXPECT_EQ(import.Bilan().at("Ville(s)").Modifies, 0u);
  TCorrespondanceImport vide;
  import.Terminer(vide);
  // Building the text shows nothing by itself: the one message comes from Terminer, which also
  // empties the tallies.
  ASSERT_EQ(base.messages.size(), 1u);
  EXPECT_TRUE(import.Bilan().empty());
}

TEST(ImportationEnColonnesBilan, SeulementCreesOuModifies) {
  TImportColonnesEssai import(nullptr);
  const std::string entite = import.LibelleEntite;
  import.CompterCreation(entite, 2);
  EXPECT_EQ(import.TexteBilan(), Formater(TexteTraduit("FicImportFormatMessageEntitePrincipale"), {2, entite}));
  // Tallies add up within an import, so a fresh one is needed: on the first, both counts would be
  // non-zero and select the combined format.
  TImportColonnesEssai autre(nullptr);
  autre.CompterModification(entite, 5);
  EXPECT_EQ(autre.TexteBilan(), Formater(TexteTraduit("FicImportFormatMessageEntitePrincipaleModif"), {5, entite}));
}

TEST(ImportationEnColonnesChamps, EnsembleEtLecturesTypees) {
  TImportColonnesEssai import(nullptr);
  import.AjouterChampTexte("NOM", true, "Nom", "Nom", 20);
  import.AjouterChampTexte("PRENOM", false, "Prénom", "Prénom", 20);
  // ABSENT names no field and is skipped, which leaves two. The grouped fields are then reached by
  // their path and no longer by their bare name.
  auto* ensemble = import.AjouterEnsemble("RESP", "Responsable", {"NOM", "PRENOM", "ABSENT"}, true);
  EXPECT_EQ(ensemble->NombreChamps(), 2);
  EXPECT_EQ(import.ChampParNom(TImportationEnColonnes::CheminChamp({"RESP", "NOM"})), ensemble->Champ(0));
  EXPECT_EQ(import.ChampParNom("NOM"), nullptr);
  // Reading a text field as a number is an error of the calling code, not of the data, hence
  // std::logic_error instead of a line status.
  EXPECT_THROW((void)import.LireEntier("CODE"), std::logic_error);
  import.ChampParNom("CODE")->Importer("ABC", 1);
  EXPECT_EQ(import.LireTexte("CODE"), "ABC");
  EXPECT_TRUE(import.EstRenseigne("CODE"));
  EXPECT_FALSE(import.EstRenseigne("INCONNU"));
}

// In each line, cell 0 carries the status of the line itself and cell i + 1 that of column i.
// InfosCellule counts lines from 1, while Lignes is indexed from 0.
TEST(ImportSimulation, StatutsDesCellulesEtDesLignes) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  auto correspondance = CorrespondanceColonnesEssai(import, true);
  TImportSimulation simulation(&import, correspondance.get());
  ASSERT_EQ(SimulerTexteEssai(simulation, "MATHS;Mathématiques;1\r\n;Vide;2\r\nPHYSIQ;Physique;3\r\nSVT;Sciences;x\r\nFR;Français;13"), 5);
  std::uint8_t statut = 9;
  std::string texte, message;
  ASSERT_TRUE(simulation.InfosCellule("1", 1, &message, statut, texte));
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(texte, "MATHS");
  // An empty mandatory field: 4 on the line and on the cell.
  EXPECT_EQ(simulation.Lignes[1].Cellules[0].Statut, 4);
  EXPECT_EQ(simulation.Lignes[1].Cellules[1].Statut, 4);
  // Too long: 1 on the cell, 0 on the line.
  EXPECT_EQ(simulation.Lignes[2].Cellules[0].Statut, 0);
  EXPECT_EQ(simulation.Lignes[2].Cellules[1].Statut, 1);
  // Not a whole number: a line error of its own, the run goes on.
  EXPECT_EQ(simulation.Lignes[3].Cellules[3].Statut, 3);
  EXPECT_EQ(simulation.Lignes[3].Cellules[0].Statut, 0);
  // The kind's own remark becomes the line's.
  EXPECT_EQ(simulation.Lignes[4].Cellules[0].Statut, 3);
  // The label "Français" has nothing wrong of its own; its cell answers with the status and
  // message of its line.
  ASSERT_TRUE(simulation.InfosCellule("2", 5, &message, statut, texte));
  EXPECT_EQ(statut, 3);
  EXPECT_EQ(message, "couleur treize");
  EXPECT_FALSE(import.EnSimulation);
  EXPECT_EQ(base.ecrituresEnSimulation + base.ecrituresHorsSimulation, 0);
  EXPECT_TRUE(base.enregistrements.empty());
  EXPECT_FALSE(simulation.InfosCellule("9", 1, nullptr, statut, texte));
}

TEST(ImportSimulation, CorrespondanceSansChampObligatoire) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  auto correspondance = CorrespondanceColonnesEssai(import, false);
  TImportSimulation simulation(&import, correspondance.get());
  ASSERT_EQ(SimulerTexteEssai(simulation, "MATHS;Mathématiques;1\r\nPHYS;Physique;2"), 2);
  // CODE has no column, which is an error of the whole mapping: the lines are still read, and each
  // gets status 5 with the same message.
  EXPECT_GT(simulation.NombreErreursCorrespondance, 0);
  for (const auto& ligne : simulation.Lignes) {
    EXPECT_EQ(ligne.Cellules[0].Statut, 5);
    EXPECT_EQ(ligne.Cellules[0].Message, simulation.MessageCorrespondance);
  }
}

TEST(ImportSimulation, LeDebutDuGenreTourneSansEcriture) {
  // A kind whose start writes (a switch of a setting, a record): nothing stays.
  struct TImportDebutEcrit : TImportColonnesEssai {
    using TImportColonnesEssai::TImportColonnesEssai;
    // Writes without testing EnSimulation, so only ExecuterSansEcriture can keep the record from
    // staying.
    void Debut() override { (void)Cibles().Creer(TGenreCibleImport::Ville, {"PARIS"}); }
  };
  TFaussesCiblesImport base;
  TImportDebutEcrit import(&base);
  auto correspondance = CorrespondanceColonnesEssai(import, true);
  TImportSimulation simulation(&import, correspondance.get());
  ASSERT_EQ(SimulerTexteEssai(simulation, "MATHS;Mathématiques;1"), 1);
  EXPECT_EQ(base.ecrituresEnSimulation, 1);
  EXPECT_EQ(base.ecrituresHorsSimulation, 0);
  EXPECT_TRUE(base.enregistrements.empty());
}

TEST(ImportationEnColonnesRun, LigneRefuseeRapporteeEtRunContinue) {
  TFaussesCiblesImport base;
  TImportColonnesEssai import(&base);
  auto correspondance = CorrespondanceColonnesEssai(import, true);
  auto flux = essai::FluxDe("MATHS;Mathématiques;1\r\nFR;Français;x\r\nPHYS;Physique;2");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1", "2", "3"};
  // The report is thrown once the lines have been treated, so the checks after the catch see the
  // result of the whole run.
  try {
    (void)import.Importer(source, *correspondance);
    FAIL() << "report expected";
  } catch (const ERapportErreurImportExport& e) {
    ASSERT_EQ(e.Lignes.size(), 1u);
  }
  // MATHS and PHYS: the bad colour of the middle line costs neither the line before it nor the one
  // after.
  EXPECT_EQ(base.enregistrements.size(), 2u);
  ASSERT_EQ(base.messages.size(), 1u);
  EXPECT_EQ(base.messages[0], Formater(TexteTraduit("FicImportFormatMessageEntitePrincipale"), {2, import.LibelleEntite}));
}
