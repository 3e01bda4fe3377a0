// The framework: fields and sets, correspondences, the import and export runs.
#include <gtest/gtest.h>

#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/EssaisEchange.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// An import of a name, an age and a guardian's address (a set of a street and a town, both
// mandatory); every line handed over is kept.
class TImportEssai : public TImport {
 public:
  // Called from this constructor because, while a base constructor runs, a virtual call would not
  // reach the DefinirChamps below.
  TImportEssai() { Initialiser(); }
  void DefinirChamps() override {
    auto nom = std::make_unique<TChampStdString>("NOM", true, "", "Nom");
    // An empty name makes its line fail, besides the column being mandatory in the correspondence.
    nom->PeutEtreVide = false;
    AjouterChamp(std::move(nom));
    // The third argument is the short label. When it is empty, as for the name, the short label
    // falls back to the full one.
    AjouterChamp(std::make_unique<TChampStringInteger>("AGE", false, "Âge court", "Âge"));
    std::vector<TPossedeChamp> adresse;
    adresse.push_back(std::make_unique<TChampStdString>("RUE", true, "", "Rue"));
    adresse.push_back(std::make_unique<TChampStdString>("VILLE", true, "", "Ville"));
    // The set is optional though both its members are mandatory: they are required only once a
    // part of the set is used.
    auto ensemble = std::make_unique<TChampImportExportComposite>("ADRESSE", false, std::move(adresse));
    ensemble->Libelle = "Adresse";
    AjouterChamp(std::move(ensemble));
  }
  // The number counts the lines handed over from 0, not the lines of the source: after a failed
  // line the next good one takes the next number. The mixed case in the names shows that the
  // lookup ignores it.
  void TraiterLigne(int numero, const TCorrespondanceImport&) override {
    Lignes.push_back(std::to_string(numero) + ":" + Texte("NOM") + "/" +
                     std::to_string(static_cast<TChampStringInteger*>(ChampParNom("AGE"))->Valeur) + "/" +
                     Texte("ADRESSE.RUE") + "/" + Texte("adresse.ville"));
  }
  void Terminer(const TCorrespondanceImport&) override { ++Terminaisons; }
  void Fin() override { ++Fins; }
  // The field must exist and be a TChampStdString, as the cast is not checked; AGE needs its own
  // cast for that reason.
  std::string Texte(std::string_view nom) const { return static_cast<TChampStdString*>(ChampParNom(nom))->Valeur; }

  std::vector<std::string> Lignes;
  int Terminaisons = 0, Fins = 0;
};


TEST(ChampImportExport, LibellesNomsCompletsEtMenus) {
  TImportEssai import;
  EXPECT_EQ(import.ChampParNom("nom")->LibelleCourt, "Nom");
  EXPECT_EQ(import.ChampParNom("AGE")->LibelleCourt, "Âge court");
  TChampImportExport* ville = import.ChampParNom("Adresse.Ville");
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->NomComplet(), "ADRESSE.VILLE");
  // Both an unknown member of a set and a path below a plain field give null, not an exception.
  EXPECT_EQ(import.ChampParNom("ADRESSE.PAYS"), nullptr);
  EXPECT_EQ(import.ChampParNom("NOM.X"), nullptr);
  // The town is mandatory inside its set, but the set is optional, so the field on its own is not
  // required.
  EXPECT_FALSE(ville->EstObligatoireEffectif());
  auto* adresse = static_cast<TChampImportExportComposite*>(import.ChampParNom("ADRESSE"));
  adresse->DefinirInfos({"Responsable"});
  adresse->AfficherLibelle = true;
  ville->DefinirInfos({"Lieu"});
  std::vector<std::string> menu;
  ville->AjouterInfos(menu);
  // The order runs from the outside in: the set's information, the set's label because
  // AfficherLibelle is on, then the field's own information.
  EXPECT_EQ(menu, (std::vector<std::string>{"Responsable", "Adresse", "Lieu"}));
}

TEST(CorrespondanceImport, UneColonneParChampEtProprietes) {
  TImportEssai import;
  TCorrespondanceImport c;
  c.Associer("1", import.ChampParNom("NOM"));
  // A field has one column at most, so this takes the name away from column "1". The column itself
  // remains, without a field, which keeps the count at 2.
  c.Associer("2", import.ChampParNom("NOM"));
  EXPECT_EQ(c.NombreColonnes(), 2);
  EXPECT_EQ(c.ChampDeColonne("1"), nullptr);
  EXPECT_EQ(c.ColonneDeChamp(import.ChampParNom("NOM")), "2");
  c.Associer("Rue", import.ChampParNom("ADRESSE.RUE"));
  c.Associer("rue", import.ChampParNom("ADRESSE.RUE"));  // the same column
  EXPECT_EQ(c.NombreColonnes(), 3);
  int avecChamp = 0;
  // The iterator passes over columns without a field: of "1", "2" and "Rue", only the last two are
  // counted.
  for (auto it = c.CreerIterateur(); it.Suivant();) ++avecChamp;
  EXPECT_EQ(avecChamp, 2);

  TPossede<TProprietes> sac;
  c.VersProprietes(sac);
  // Two entries that must be dropped on reading: a name that no field has, and a value that is an
  // integer instead of a field name.
  sac->Ajouter("3", ValeurPropChaine("INCONNU"));
  sac->Ajouter("4", ValeurPropEntier(2));
  std::unique_ptr<TCorrespondanceImport> relue;
  import.CorrespondanceDepuisProprietes(relue, sac.get());
  // Only "2" and "Rue" come back. Column "1" had no field and is not restored either.
  EXPECT_EQ(relue->NombreColonnes(), 2);
  EXPECT_EQ(relue->ChampDeColonne("2"), import.ChampParNom("NOM"));
  EXPECT_EQ(relue->ChampDeColonne("Rue"), import.ChampParNom("ADRESSE.RUE"));
}

TEST(ChampComposite, EnsembleCompletEtVerificationDeCorrespondance) {
  TImportEssai import;
  auto* adresse = static_cast<TChampImportExportComposite*>(import.ChampParNom("ADRESSE"));
  std::string message;
  // With both members empty the message lists both in the plural; once the street is filled, the
  // singular form names the town alone.
  EXPECT_FALSE(adresse->EstComplet(&message));
  EXPECT_EQ(message, "L'ensemble de champs \"Adresse\" ne sera pas importé car les champs obligatoires \"Rue\", "
                     "\"Ville\" sont vides.");
  static_cast<TChampStdString*>(import.ChampParNom("ADRESSE.RUE"))->Valeur = "r";
  // Asked of a member, the check is made on the whole set it belongs to, so the answer is the
  // set's.
  EXPECT_FALSE(import.ChampParNom("ADRESSE.VILLE")->EnsembleComplet(&message));
  EXPECT_EQ(message, "L'ensemble de champs \"Adresse\" ne sera pas importé car le champ obligatoire \"Ville\" est vide.");

  TCorrespondanceImport c;
  c.Associer("2", import.ChampParNom("ADRESSE.RUE"));
  // The town is missing because its neighbour, the street, has a column. The age is optional and
  // in no set, so its absence is no error.
  EXPECT_TRUE(import.ChampParNom("ADRESSE.VILLE")->ManqueDansCorrespondance(c));
  EXPECT_FALSE(import.ChampParNom("AGE")->ManqueDansCorrespondance(c));
  try {
    import.VerifierCorrespondance(c);
    FAIL();
  } catch (const ERapportErreurCorrespondance& e) {
    EXPECT_STREQ(e.what(), "Les contraintes sur les champs ne sont pas respectées :");
    // There are two errors but three lines, because the incomplete set takes two lines: one for
    // the field given and one for the field still needed.
    EXPECT_EQ(e.NombreErreurs, 2);
    EXPECT_EQ(e.Lignes, (std::vector<std::string>{
                            "Le champ obligatoire \"Nom\" n'est pas spécifié",
                            "Le champ spécifié \"Rue\" fait partie d'un ensemble de champs nommé \"Adresse\".",
                            "L'utilisation de l'ensemble de champs \"Adresse\" exige de spécifier le champ "
                            "obligatoire \"Ville\"."}));
  }
  c.Associer("1", import.ChampParNom("NOM"));
  c.Associer("3", import.ChampParNom("ADRESSE.VILLE"));
  EXPECT_NO_THROW(import.VerifierCorrespondance(c));
}

TEST(Import, LignesEnEchecRapporteesLesAutresImportees) {
  TImportEssai import;
  TCorrespondanceImport c;
  c.Associer("1", import.ChampParNom("NOM"));
  c.Associer("2", import.ChampParNom("AGE"));
  c.Associer("3", import.ChampParNom("ADRESSE.RUE"));
  c.Associer("4", import.ChampParNom("ADRESSE.VILLE"));
  // One case per line: Ann is complete, Bob has an age that is not a number, the third has no
  // name, Cyd has a street without a town, and Dan is complete, which shows that the run goes on
  // after failures.
  auto flux = essai::FluxDe("Ann;12;r1;v1\r\nBob;12a;r2;v2\r\n;3;r3;v3\r\nCyd;4;r4;\r\nDan;5;r5;v5");
  TPossede<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0));
  // These names are the keys of the correspondence; they tie each position in the text to its
  // field.
  source->Colonnes = {"1", "2", "3", "4"};
  try {
    import.Importer(*source, c);
    FAIL();
  } catch (const ERapportErreurImportExport& e) {
    EXPECT_STREQ(e.what(), "Certaines données n'ont pas pu être importées");
    // Only two lines are reported. Cyd's incomplete address is not a failure: the set is emptied
    // and the line is imported.
    EXPECT_EQ(e.Lignes, (std::vector<std::string>{
                            "Champ 2 importé incorrect : La valeur \"12a\" n'est pas un nombre entier valide.",
                            "Champ 1 importé incorrect : Le champ obligatoire \"Nom\" est vide"}));
  }
  // The incomplete address of Cyd went back to its defaults; the name and age stayed.
  EXPECT_EQ(import.Lignes, (std::vector<std::string>{"0:Ann/12/r1/v1", "1:Cyd/4//", "2:Dan/5/r5/v5"}));
  // Failed lines do not prevent the closing calls: each is made once for the run, not once per
  // line.
  EXPECT_EQ(import.Terminaisons, 1);
  EXPECT_EQ(import.Fins, 1);
}

TEST(Import, ToutesLesLignesEnEchecEtRunInterrompu) {
  TImportEssai import;
  TCorrespondanceImport c;
  c.Associer("1", import.ChampParNom("AGE"));
  // Neither text is an integer, so each of the two lines gives one entry in the report.
  auto flux = essai::FluxDe("x\r\ny");
  TPossede<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0));
  source->Colonnes = {"1"};
  try {
    import.Importer(*source, c);
    FAIL();
  } catch (const ERapportErreurImportExport& e) {
    EXPECT_EQ(e.Lignes.size(), 2u);
  }
  EXPECT_TRUE(import.Lignes.empty());
  // Fin is still called when no line could be imported and the run ends with an exception.
  EXPECT_EQ(import.Fins, 1);
}

TEST(CorrespondanceExport, ColonnesDepuisUnSacAvecTrous) {
  // The fields are declared as C, A, B on purpose, so that an order taken from the declaration can
  // be told from any other.
  class TExportTrois : public TExport {
   public:
    TExportTrois() { Initialiser(); }
    void Debut() override {}
    void Fin() override {}
    bool Suivant() override { return false; }
    void DefinirChamps() override {
      for (const char* nom : {"C", "A", "B"}) AjouterChamp(std::make_unique<TChampStdString>(nom, false, "", nom));
    }
  } exportation;
  // Field names are unique without regard to case, so "a" is refused beside "A".
  EXPECT_THROW(exportation.AjouterChamp(std::make_unique<TChampStdString>("a", false, "", "a")), EExceptionImportExport);
  std::unique_ptr<TCorrespondanceExport> c;
  // Without saved properties every field gets a column, and A comes first although C was declared
  // first.
  exportation.CorrespondanceDepuisProprietes(c, nullptr);
  ASSERT_EQ(c->NombreColonnes(), 3);
  EXPECT_EQ(c->Champ(0)->Nom, "A");
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  // The bag maps each field to its position. Position 1 is held by a text instead of an integer,
  // so B is dropped and A moves up from 2 to 1, leaving no hole.
  sac->Ajouter("C", ValeurPropEntier(0));
  sac->Ajouter("A", ValeurPropEntier(2));
  sac->Ajouter("B", ValeurPropChaine("1"));
  exportation.CorrespondanceDepuisProprietes(c, sac.get());
  ASSERT_EQ(c->NombreColonnes(), 2);
  EXPECT_EQ(c->Champ(0)->Nom, "C");
  EXPECT_EQ(c->Champ(1)->Nom, "A");
  // Adding a field that is already present moves it to the end: C, A becomes A, C with no
  // duplicate.
  c->Ajouter(exportation.ChampParNom("C"));
  EXPECT_EQ(c->Champ(1)->Nom, "C");
  TPossede<TProprietes> sauve;
  c->VersProprietes(sauve);
  // The default of -1 tells a missing entry from a field saved at position 0.
  EXPECT_EQ(sauve->LireEntier("A", -1), 0);
  EXPECT_EQ(sauve->LireEntier("C", -1), 1);
}

TEST(Export, EnregistrementEnEchecRapporte) {
  class TExportDeux : public TExport {
   public:
    TExportDeux() { Initialiser(); }
    // The counter restarts here, so each run yields the same two records.
    void Debut() override { n_ = 0; }
    void Fin() override { ++Fins; }
    bool Suivant() override {
      // The value is set before the end is tested, so it is also set on the last call. The calls
      // give "" and true, "x" and true, then "x" and false, which makes two records.
      static_cast<TChampStdString*>(ChampParNom("A"))->Valeur = n_ == 0 ? "" : "x";
      return n_++ < 2;
    }
    void DefinirChamps() override {
      auto a = std::make_unique<TChampStdString>("A", false, "", "A");
      // This is what makes the first record fail: an empty value is refused for this field.
      a->PeutEtreVide = false;
      AjouterChamp(std::move(a));
    }
    int Fins = 0;

   private:
    int n_ = 0;
  } exportation;
  class TSink : public TSourceExportTxt {
   public:
    using TSourceExportTxt::TSourceExportTxt;
    void EnteteColonne(const std::string& nom, std::string& texte) override { texte = nom; }
  };
  std::unique_ptr<TCorrespondanceExport> c;
  exportation.CorrespondanceDepuisProprietes(c, nullptr);
  platform::TFluxMemoire sortie;
  TPossede<TSink> sink(Creer<TSink>(&sortie, ';'));
  try {
    // The report is thrown once the records have all been tried, not at the first failure, so the
    // second record still reaches the output.
    exportation.Exporter(*sink, *c);
    FAIL();
  } catch (const ERapportErreurImportExport& e) {
    EXPECT_STREQ(e.what(), "Certaines données n'ont pas pu être exportées");
    EXPECT_EQ(e.Lignes,
              (std::vector<std::string>{"Champ A exporté incorrect : Export : chaine vide pour champ A"}));
  }
  // The failed record leaves nothing behind, not even a line end, and no title line is written
  // since none was asked for.
  EXPECT_EQ(std::string(sortie.Octets().begin(), sortie.Octets().end()), "x");
  EXPECT_EQ(exportation.Fins, 1);
}

}  // namespace
}  // namespace brevanor
