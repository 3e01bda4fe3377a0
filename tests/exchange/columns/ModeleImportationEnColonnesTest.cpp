// The column import dialog's rules without a window, over a school built by the product's
// orders: each kind imported from a small text, the settings and correspondences kept in the
// caller's bag, the file and the clipboard as sources, and the runs that are refused or undone
// leaving the saved base byte-identical.
#include "exchange/columns/ModeleImportationEnColonnes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/ModeleVisuImportation.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The program as the dialog sees it: the display, the switches, the clipboard, the file
// dialog's answer and what the run asked of it.
struct TApplicationImportEssai final : IApplicationImportationColonnes {
  std::int32_t GenreAffichageCourant() override { return Genre; }
  bool PrevisionServices() override { return MEF; }
  bool FonctionnaliteActive(std::string_view nom) override { return Fonctionnalites.contains(std::string(nom)); }
  std::string DossierDonneesParDefaut() override { return Dossier; }
  std::string TextePressePapiers() override { return PressePapiers; }
  bool ChoisirFichier(const std::string& filtre, const std::string& extension, const std::string& titre,
                      const std::string& dossier, std::string& fichier) override {
    Titres.push_back(titre + "|" + filtre + "|" + extension + "|" + dossier);
    fichier = Fichier;
    return !Fichier.empty();
  }
  bool AutoriserModification() override { return Modifiable; }
  void SuspendreTachesAutomatiques(bool s) override { Suspensions += s ? 1 : -1; }
  IProgressionEchange* OuvrirJauge() override {
    ++Jauges;
    return &Jauge;
  }
  void FermerJauge() override { --Jauges; }
  void ActualiserAffichages() override { ++Actualisations; }

  std::int32_t Genre = 0;
  bool MEF = true, Modifiable = true;
  std::set<std::string> Fonctionnalites;
  std::string Dossier = "/donnees", PressePapiers, Fichier;
  std::vector<std::string> Titres;
  int Suspensions = 0, Jauges = 0, Actualisations = 0;
  essai::TJaugeEssai Jauge;
};

// A preview that keeps what it was given.
struct TVisualisationEssai final : IImportationEnColonnesVisualisables {
  void Visualiser(TSourceImportTxt* s, TCorrespondanceImport* c, TImportationEnColonnes* i) override {
    Source = s;
    Correspondance = c;
    Import = i;
    ++Appels;
  }
  TSourceImportTxt* Source = nullptr;
  TCorrespondanceImport* Correspondance = nullptr;
  TImportationEnColonnes* Import = nullptr;
  int Appels = 0;
};

class ModeleImportationEnColonnes : public essai::TEcoleImportEssai {
 protected:
  ModeleImportationEnColonnes() : TEcoleImportEssai("brevanor-dialogue-import-", essai::DescriptionEcoleSimple(0, 2, 2, 2, 2)) {}
  void SetUp() override {
    TEcoleImportEssai::SetUp();
    if (HasFatalFailure()) return;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    options = CreerPossede<TProprietes>();
  }
  void TearDown() override {
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    TEcoleImportEssai::TearDown();
  }
  // The kind's correspondence as a former run saved it: column name to field name.
  void Sauver(const std::string& classe, const std::vector<std::pair<std::string, std::string>>& colonnes) {
    auto noeud = CreerPossede<TProprietes>();
    for (const auto& [colonne, champ] : colonnes) noeud->Modifier(colonne, ValeurPropChaine(champ));
    options->Modifier(classe, ValeurPropProprietes(std::move(noeud)));
  }
  // A model opened on the bag with the clipboard's text, shown, on the kind of that class.
  std::unique_ptr<TModeleImportationEnColonnes> Ouvrir(const std::string& texte, const std::string& classe = {}) {
    auto m = std::make_unique<TModeleImportationEnColonnes>(base, application);
    m->Visualisation = &visualisation;
    m->Cibles().DefinirActivationGestionEleves([this] { return AccepterEleves; });
    m->LireOptions(options.get());
    application.PressePapiers = texte;
    EXPECT_TRUE(m->PrendrePressePapiers());
    m->Montrer();
    if (!classe.empty()) m->ChoisirGenre(m->IndiceGenre(classe));
    return m;
  }
  bool Contient(const std::string& fragment) const {
    for (const std::string& m : Messages)
      if (m.find(fragment) != std::string::npos) return true;
    return false;
  }

  TApplicationImportEssai application;
  TVisualisationEssai visualisation;
  TPossede<TProprietes> options;
  bool AccepterEleves = true;
};

TEST_F(ModeleImportationEnColonnes, ChaqueGenreImporteDepuisUnTexte) {
  const TImportEnColonnesPlanning planning;
  struct TCas {
    const char* Classe;
    std::vector<std::pair<std::string, std::string>> Colonnes;
    std::string Texte;
    std::function<bool()> Present;
  };
  const std::vector<TCas> cas{
      {"TImportEnColonnesMatiere", {{"1", "CODE"}, {"2", "LIBELLE"}}, "PHYS\tPhysique\r\n",
       [&] { return TMatiere::ChercherCode(base, "PHYS"); }},
      {"TImportEnColonnesProfesseur", {{"1", "NOM"}, {"2", "PRENOM"}}, "LEGRAND\tPaul\r\n",
       [&] { return TAccesProfesseurs::ChercherNomPrenom(base, "LEGRAND", "Paul"); }},
      {"TImportEnColonnesClasse", {{"1", "NOM"}}, "5Z\r\n", [&] { return TAccesClasses::NumeroDeNom(base, "5Z") != 0; }},
      {"TImportEnColonnesSalle", {{"1", "NOM"}}, "Préau 9\r\n", [&] { return TAccesSalles::ChercherParNom(base, "Préau 9"); }},
      {"TImportEnColonnesCours", {{"1", "DUREE"}, {"2", "PROFESSEUR"}, {"3", "CODEMATIERE"}, {"4", "LIBELLEMATIERE"}, {"5", "FREQUENCE"}},
       "1h00\tCOURSIER/Jean\tCHIM\tChimie\tH\r\n",
       [&] {
         return TAccesProfesseurs::ChercherNomPrenom(base, "COURSIER", "Jean") &&
                !TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, TAccesProfesseurs::NumeroCourant(base))
                     .empty();
       }},
      {"TImportEnColonnesMEF", {{"1", "CODE1"}, {"2", "CODE2"}, {"3", "LIBELLE"}}, "10010\t012\t6EME\r\n",
       [&] { return TMEF::ChercherCodes(base, "10010", "012"); }},
      {"TImportEnColonnesEleve", {{"1", "NOM"}, {"2", "PRENOM"}}, "ROUSSEAU\tLina\r\n",
       [&] { return TEleve::ChercherNomPrenomDate(base, "ROUSSEAU", "Lina", 0) != 0; }},
      {"TImportEnColonnesPlanning",
       {{"1", planning.Champ(0)->Nom}, {"2", planning.Champ(1)->Nom}, {"3", planning.ChampGrille(0)->Nom}},
       "Géologie\tPLANCHE/Marc\t6Y\r\n",
       [&] {
         return TAccesProfesseurs::ChercherNomPrenom(base, "PLANCHE", "Marc") &&
                !TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, TAccesProfesseurs::NumeroCourant(base))
                     .empty();
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Classe);
    Messages.clear();
    Sauver(c.Classe, c.Colonnes);
    auto m = Ouvrir(c.Texte, c.Classe);
    ASSERT_NE(m->Import(), nullptr);
    // The saved correspondence gives the source's columns their fields.
    for (const auto& [colonne, champ] : c.Colonnes) {
      ASSERT_NE(m->CorrespondanceSource()->ChampDeColonne(colonne), nullptr) << colonne;
      EXPECT_EQ(m->CorrespondanceSource()->ChampDeColonne(colonne)->NomComplet(), champ);
    }
    EXPECT_EQ(visualisation.Correspondance, m->CorrespondanceSource());
    EXPECT_EQ(visualisation.Import, m->Import());
    EXPECT_FALSE(c.Present());
    EXPECT_EQ(m->Importer(), TFinImportColonnes::Importe) << (Messages.empty() ? "" : Messages.back());
    EXPECT_TRUE(c.Present());
    // The closing report once committed; the gauge closed and the tasks resumed.
    EXPECT_FALSE(Messages.empty());
    EXPECT_FALSE(Contient(TexteTraduit("FicImportAucuneDonnee")));
    EXPECT_EQ(application.Suspensions, 0);
    EXPECT_EQ(application.Jauges, 0);
  }
  EXPECT_EQ(application.Actualisations, static_cast<int>(cas.size()));
}

TEST_F(ModeleImportationEnColonnes, PremiereOuvertureEtGenreDeLAffichage) {
  // No "OPTIONS" yet: tab, no heading skipped (one when asked), "+", the program's folder.
  TModeleImportationEnColonnes m(base, application);
  m.LireOptions(options.get());
  EXPECT_EQ(m.Reglages.Separateur, '\t');
  EXPECT_FALSE(m.Reglages.AvecEntete);
  EXPECT_EQ(m.Reglages.LignesIgnorees, 1);
  EXPECT_EQ(m.Reglages.SeparateurRessource, "+");
  EXPECT_EQ(m.LibelleFichier, "/donnees");
  ASSERT_EQ(m.Genres().size(), 8u);
  EXPECT_EQ(std::string(m.Genres()[5].Classe), "TImportEnColonnesMEF");
  EXPECT_EQ(std::string(m.Genres()[0].Classe), "TImportEnColonnesMatiere");
  EXPECT_EQ(m.IndiceCourant(), 0);  // genre 0: the subjects

  // A folder that no longer exists is forgotten for the program's.
  options->Modifier("OPTIONS.CHEMINPARDEFAUT", ValeurPropChaine((Dossier / "parti").string()));
  options->Modifier("OPTIONS.SEPARATEUR", ValeurPropChaine(";"));
  const std::map<std::int32_t, std::string> parGenre{{2, "TImportEnColonnesProfesseur"}, {3, "TImportEnColonnesClasse"},
                                                     {4, "TImportEnColonnesEleve"},      {6, "TImportEnColonnesSalle"},
                                                     {7, "TImportEnColonnesCours"},      {8, "TImportEnColonnesMEF"},
                                                     {5, "TImportEnColonnesMatiere"}};
  for (const auto& [genre, classe] : parGenre) {
    application.Genre = genre;
    TModeleImportationEnColonnes n(base, application);
    n.LireOptions(options.get());
    EXPECT_EQ(n.LibelleFichier, "/donnees");
    EXPECT_EQ(n.Reglages.Separateur, ';');
    EXPECT_EQ(n.IndiceCourant(), n.IndiceGenre(classe)) << genre;
  }
  // Without the MEF switch the MEF are not offered, and their display chooses no kind.
  application.MEF = false;
  application.Genre = 8;
  TModeleImportationEnColonnes sansMEF(base, application);
  sansMEF.LireOptions(options.get());
  EXPECT_EQ(sansMEF.Genres().size(), 7u);
  EXPECT_EQ(sansMEF.IndiceGenre("TImportEnColonnesMEF"), -1);
  EXPECT_EQ(sansMEF.IndiceCourant(), -1);
  EXPECT_EQ(sansMEF.Import(), nullptr);
  EXPECT_EQ(sansMEF.TitresGenres().size(), 7u);
}

TEST_F(ModeleImportationEnColonnes, LesChampsSuiventLesFonctionnalitesDuProgramme) {
  Sauver("TImportEnColonnesCours", {{"1", "DUREE"},
                                    {"2", "PROFESSEUR"},
                                    {"3", "CODEMATIERE"},
                                    {"4", "LIBELLEMATIERE"},
                                    {"5", "CLASSE"},
                                    {"6", "COENS"},
                                    {"7", "FREQUENCE"}});
  const std::string texte = "1h00\tDUPONT/Jean+MARTIN/Paul\tMATHS\tMaths\t6A\t1\tH";
  // Co-teaching and levels off in the program: the kinds offer no such fields.
  EXPECT_EQ(Ouvrir(texte, "TImportEnColonnesCours")->Import()->ChampParNom("COENS"), nullptr);
  EXPECT_EQ(Ouvrir(texte, "TImportEnColonnesClasse")->Import()->ChampParNom("NIVEAU"), nullptr);
  application.Fonctionnalites = {"GestionCoEnseignement", "GestionNiveauClasse"};
  EXPECT_NE(Ouvrir(texte, "TImportEnColonnesClasse")->Import()->ChampParNom("NIVEAU"), nullptr);
  // On: the saved column feeds it and the run makes the course co-taught.
  auto m = Ouvrir(texte, "TImportEnColonnesCours");
  ASSERT_NE(m->Import()->ChampParNom("COENS"), nullptr);
  EXPECT_EQ(m->CorrespondanceSource()->ChampDeColonne("6"), m->Import()->ChampParNom("COENS"));
  ASSERT_EQ(m->Importer(), TFinImportColonnes::Importe);
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "DUPONT", "Jean"));
  const std::uint32_t dupont = NumeroCourantTable(TAccesProfesseurs::Table(base));
  const auto relations = TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, dupont);
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_TRUE(TCours::EstCoEnseignement(base, TRelationCoursRessource::GetNumeroCours(base, relations.front())));
}

TEST_F(ModeleImportationEnColonnes, LaCorrespondanceEstEnregistreeEtRelue) {
  // Subjects: the code, the label and a colour that refuses its line.
  auto m = Ouvrir("GEO\tGéographie\t255\r\nHIST\tHistoire\trouge\r\n", "TImportEnColonnesMatiere");
  ASSERT_EQ(m->CorrespondanceSource()->NombreColonnes(), 3);
  EXPECT_EQ(m->CorrespondanceSource()->Champ(0), nullptr);
  m->CorrespondanceSource()->Associer("1", m->Import()->ChampParNom("CODE"));
  m->CorrespondanceSource()->Associer("2", m->Import()->ChampParNom("LIBELLE"));
  m->CorrespondanceSource()->Associer("3", m->Import()->ChampParNom("COULEUR"));
  EXPECT_EQ(m->Importer(), TFinImportColonnes::Importe);
  EXPECT_TRUE(TMatiere::ChercherCode(base, "GEO"));
  EXPECT_FALSE(TMatiere::ChercherCode(base, "HIST"));
  EXPECT_TRUE(Contient("rouge"));  // the refused line reported after the commit
  // Saved though a line was refused.
  EXPECT_EQ(options->LireChaine("TImportEnColonnesMatiere.1", ""), "CODE");
  EXPECT_EQ(options->LireChaine("TImportEnColonnesMatiere.3", ""), "COULEUR");

  // Another kind keeps the file and the settings, and comes back with the saved fields.
  m->ChoisirSeparateur(';');
  m->ChoisirSeparateur('\t');
  m->ChoisirGenre(m->IndiceGenre("TImportEnColonnesSalle"));
  EXPECT_EQ(m->CorrespondanceSource()->NombreColonnes(), 3);
  EXPECT_EQ(m->CorrespondanceSource()->ChampDeColonne("1"), nullptr);
  m->ChoisirGenre(m->IndiceGenre("TImportEnColonnesMatiere"));
  ASSERT_NE(m->CorrespondanceSource()->ChampDeColonne("2"), nullptr);
  EXPECT_EQ(m->CorrespondanceSource()->ChampDeColonne("2")->Nom, "LIBELLE");

  // Read back by a new dialog.
  auto relu = Ouvrir("A\tB\tC\r\n", "TImportEnColonnesMatiere");
  ASSERT_NE(relu->CorrespondanceSource()->ChampDeColonne("3"), nullptr);
  EXPECT_EQ(relu->CorrespondanceSource()->ChampDeColonne("3")->Nom, "COULEUR");

  // Closing writes "OPTIONS" only; the kind's node is as the run left it.
  relu->Reglages.AvecEntete = true;
  relu->Fermer();
  EXPECT_TRUE(options->LireBooleen("OPTIONS.AVECENTETE", false));
  EXPECT_EQ(options->LireChaine("OPTIONS.SEPARATEUR", ""), "\t");
  EXPECT_EQ(options->LireChaine("TImportEnColonnesMatiere.1", ""), "CODE");
  relu->Reglages.AvecEntete = false;

  // "Par défaut" forgets it: the planning then proposes its own hours from the third column.
  relu->ParDefaut();
  EXPECT_FALSE(options->Existe("TImportEnColonnesMatiere"));
  EXPECT_EQ(relu->CorrespondanceSource()->ChampDeColonne("1"), nullptr);
  relu->ChoisirGenre(relu->IndiceGenre("TImportEnColonnesPlanning"));
  EXPECT_EQ(relu->ClasseVisualisation(), "TFrameVisuImportationPlanning");
  ASSERT_NE(relu->CorrespondanceSource()->ChampDeColonne("3"), nullptr);
  EXPECT_EQ(relu->CorrespondanceSource()->ChampDeColonne("3"), static_cast<TImportEnColonnesPlanning*>(relu->Import())->ChampGrille(0));
  EXPECT_EQ(relu->CorrespondanceSource()->ChampDeColonne("1"), nullptr);

  // No kind chosen: the columns keep no field of the kind freed, and nothing can be imported.
  relu->ChoisirGenre(-1);
  EXPECT_EQ(relu->Import(), nullptr);
  EXPECT_EQ(visualisation.Import, nullptr);
  for (int i = 0; i < relu->CorrespondanceSource()->NombreColonnes(); ++i)
    EXPECT_EQ(relu->CorrespondanceSource()->Champ(i), nullptr);
  EXPECT_EQ(relu->Importer(), TFinImportColonnes::Refuse);
}

TEST_F(ModeleImportationEnColonnes, LesReglagesRelisentLaSource) {
  std::string texte = "TITRE\tX\r\n";
  for (int i = 0; i < 14; ++i) texte += "L" + std::to_string(i) + " a b\tY\r\n";
  auto m = Ouvrir(texte, "TImportEnColonnesSalle");
  ASSERT_NE(m->Source(), nullptr);
  // Ten lines previewed of fifteen, then all of them.
  TModeleVisuImportation apercu;
  apercu.Visualiser(m->Source(), m->CorrespondanceSource(), m->Import());
  EXPECT_EQ(apercu.NombreLignes(), TModeleImportationEnColonnes::LignesApercu);
  m->ChoisirToutVisualiser(true);
  EXPECT_EQ(m->Source()->MaximumLignes, -1);
  apercu.Visualiser(m->Source(), m->CorrespondanceSource(), m->Import());
  EXPECT_EQ(apercu.NombreLignes(), 15);
  m->ChoisirAvecEntete(true);
  EXPECT_EQ(m->Source()->LignesIgnorees, 1);
  m->ChoisirLignesIgnorees(3);
  EXPECT_EQ(m->Source()->LignesIgnorees, 3);
  m->ChoisirAvecEntete(false);
  EXPECT_EQ(m->Source()->LignesIgnorees, 0);
  // The space separator: each space starts a column.
  m->ChoisirSeparateur(' ');
  EXPECT_EQ(m->CorrespondanceSource()->NombreColonnes(), 1);  // "TITRE\tX" has no space
  m->ChoisirAvecEntete(true);
  m->ChoisirSeparateur(' ');
  EXPECT_EQ(m->CorrespondanceSource()->NombreColonnes(), 3);
  EXPECT_EQ(visualisation.Source, m->Source());

  // The resource separator: "<" refused with its message, the former kept; the courses' bag
  // takes the one accepted.
  Messages.clear();
  EXPECT_FALSE(m->ChoisirSeparateurRessource("<"));
  EXPECT_EQ(Messages, std::vector<std::string>{TOptionsImportationEnColonnes::MessageSeparateurInterdit()});
  EXPECT_EQ(m->Reglages.SeparateurRessource, "+");
  EXPECT_TRUE(m->ChoisirSeparateurRessource(""));
  EXPECT_EQ(m->Reglages.SeparateurRessource, "+");
  m->ChoisirGenre(m->IndiceGenre("TImportEnColonnesCours"));
  EXPECT_TRUE(m->ChoisirSeparateurRessource(","));
  EXPECT_EQ(m->Import()->Options->LireChaine("SEPARATEURRESSOURCE", ""), ",");
}

TEST_F(ModeleImportationEnColonnes, LeFichierEstOuvertEnLecture) {
  const std::filesystem::path fichier = Dossier / "salles.txt";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "Salle \xE9t\xE9\r\n";  // Windows-1252
  }
  TModeleImportationEnColonnes m(base, application);
  m.Visualisation = &visualisation;
  m.LireOptions(options.get());
  m.ChoisirGenre(m.IndiceGenre("TImportEnColonnesSalle"));
  // Cancelled: nothing.
  EXPECT_FALSE(m.ChoisirFichier());
  ASSERT_EQ(application.Titres.size(), 1u);
  EXPECT_EQ(application.Titres[0].substr(0, application.Titres[0].find('|')),
            Formater(TexteTraduit("FicImportFormatFichierImport"), {TexteTraduit("FicImporSalles")}));
  // A file that cannot be opened: its message.
  application.Fichier = (Dossier / "absent.txt").string();
  EXPECT_FALSE(m.ChoisirFichier());
  EXPECT_EQ(Messages.size(), 1u);
  application.Fichier = fichier.string();
  ASSERT_TRUE(m.ChoisirFichier());
  EXPECT_EQ(m.LibelleFichier, fichier.string());
  EXPECT_EQ(m.Reglages.CheminParDefaut, Dossier.string());
  m.Montrer();
  m.CorrespondanceSource()->Associer("1", m.Import()->ChampParNom("NOM"));
  EXPECT_EQ(m.Importer(), TFinImportColonnes::Importe);
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Salle été"));
  // The gauge followed the whole file.
  EXPECT_EQ(application.Jauge.Maximum, static_cast<std::int64_t>(std::filesystem::file_size(fichier)));
  EXPECT_EQ(application.Jauge.Valeur, application.Jauge.Maximum);
  m.Fermer();
  EXPECT_EQ(options->LireChaine("OPTIONS.CHEMINPARDEFAUT", ""), Dossier.string());
}

// A first line the source cannot read names no column: said in the dialog, at the opening and
// at every reading again (a change of kind or of separator), and the run refused with it.
TEST_F(ModeleImportationEnColonnes, UnePremiereLigneIlisibleEstSigneeEtRienNEstEcrit) {
  const std::string avant = Enregistree();
  std::string cellules;
  for (std::size_t i = 0; i <= NombreMaximalValeursLigne; ++i) cellules += "v\t";
  Messages.clear();
  auto tropDeCellules = Ouvrir(cellules + "x\r\nPHYS\tPhysique\r\n", "TImportEnColonnesMatiere");
  EXPECT_TRUE(Contient("Ligne 1 trop longue"));
  Messages.clear();
  auto m = Ouvrir(std::string(TailleMaximaleLigneTexte + 1, 'x') + "\r\nPHYS\tPhysique\r\n", "TImportEnColonnesMatiere");
  EXPECT_TRUE(Contient("Ligne 1 trop longue"));
  EXPECT_EQ(m->CorrespondanceSource()->NombreColonnes(), 0);
  Messages.clear();
  m->ChoisirGenre(m->IndiceGenre("TImportEnColonnesSalle"));
  EXPECT_TRUE(Contient("Ligne 1 trop longue"));
  Messages.clear();
  m->ChoisirSeparateur(';');
  EXPECT_TRUE(Contient("Ligne 1 trop longue"));
  Messages.clear();
  EXPECT_EQ(m->Importer(), TFinImportColonnes::Refuse);
  EXPECT_EQ(Messages, std::vector<std::string>{"Ligne 1 trop longue"});
  EXPECT_EQ(application.Jauges, 0);
  EXPECT_EQ(Enregistree(), avant);
}

// A UTF-16 file is imported as its text; a file that is not text, whose UTF-8 is not valid or
// that is empty is refused with one message when it is read, and nothing is written.
TEST_F(ModeleImportationEnColonnes, LesFichiersQuiNeSontPasDuTexteSontRefusesSansRienEcrire) {
  std::string utf16 = "\xFF\xFE";
  for (char16_t u : std::u16string(u"Salle été\r\nLabo 9")) {
    utf16 += static_cast<char>(u & 0xFF);
    utf16 += static_cast<char>(u >> 8);
  }
  std::string hasard(64 * 1024, '\0');
  std::uint32_t graine = 7;
  for (char& c : hasard) {
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>(graine >> 24);
  }
  struct Cas {
    std::string nom, octets, refus;
  };
  const Cas cas[] = {
      {"hasard.txt", hasard, "Le fichier n'est pas un fichier texte."},
      {"utf8.txt", "\xEF\xBB\xBFSalle A\r\nSalle \xFF", "Ligne 2 : l'octet 7 n'est pas de l'UTF-8 valide."},
      {"controle.txt", "Salle A\r\nSalle B\r\nSalle\x01" "C", "Ligne 3 : caractère de contrôle (code 1) refusé."},
      {"vide.txt", "", "Le fichier est vide."},
  };
  const std::string avant = Enregistree();
  for (const Cas& c : cas) {
    const std::filesystem::path fichier = Dossier / c.nom;
    std::ofstream(fichier, std::ios::binary) << c.octets;
    TModeleImportationEnColonnes m(base, application);
    m.LireOptions(options.get());
    m.ChoisirGenre(m.IndiceGenre("TImportEnColonnesSalle"));
    application.Fichier = fichier.string();
    ASSERT_TRUE(m.ChoisirFichier());
    Messages.clear();
    m.Montrer();
    EXPECT_EQ(Messages, std::vector<std::string>{c.refus}) << c.nom;
    Messages.clear();
    EXPECT_EQ(m.Importer(), TFinImportColonnes::Refuse) << c.nom;
    EXPECT_EQ(Enregistree(), avant) << c.nom;
  }
  const std::filesystem::path fichier = Dossier / "utf16.txt";
  std::ofstream(fichier, std::ios::binary) << utf16;
  TModeleImportationEnColonnes m(base, application);
  m.LireOptions(options.get());
  m.ChoisirGenre(m.IndiceGenre("TImportEnColonnesSalle"));
  application.Fichier = fichier.string();
  ASSERT_TRUE(m.ChoisirFichier());
  m.Montrer();
  m.CorrespondanceSource()->Associer("1", m.Import()->ChampParNom("NOM"));
  EXPECT_EQ(m.Importer(), TFinImportColonnes::Importe) << (Messages.empty() ? "" : Messages.back());
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Salle été"));
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Labo 9"));
}

TEST_F(ModeleImportationEnColonnes, UnRunRefuseOuAnnuleLaisseLaBaseIntacte) {
  const std::string avant = Enregistree();
  {
    // No source: an empty clipboard opens nothing, and there is no file to import.
    TModeleImportationEnColonnes m(base, application);
    m.LireOptions(options.get());
    application.PressePapiers = " \r\n\t";
    EXPECT_FALSE(m.PrendrePressePapiers());
    m.Montrer();
    EXPECT_EQ(m.Importer(), TFinImportColonnes::Refuse);
    EXPECT_TRUE(Contient(TexteTraduit("FicImportAucunFichier")));
  }
  // A mandatory field without column: refused before anything runs, nothing suspended.
  auto sansLibelle = Ouvrir("PHYS\tPhysique\r\n", "TImportEnColonnesMatiere");
  sansLibelle->CorrespondanceSource()->Associer("1", sansLibelle->Import()->ChampParNom("CODE"));
  Messages.clear();
  EXPECT_EQ(sansLibelle->Importer(), TFinImportColonnes::Refuse);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(application.Jauges, 0);
  // A base that may not be changed.
  sansLibelle->CorrespondanceSource()->Associer("2", sansLibelle->Import()->ChampParNom("LIBELLE"));
  application.Modifiable = false;
  Messages.clear();
  EXPECT_EQ(sansLibelle->Importer(), TFinImportColonnes::Refuse);
  EXPECT_EQ(Messages, std::vector<std::string>{TexteTraduit("FicImportBaseEnConsultation")});
  application.Modifiable = true;
  // Students whose management the user refuses to switch on: everything rolled back, and said.
  AccepterEleves = false;
  Sauver("TImportEnColonnesEleve", {{"1", "NOM"}, {"2", "PRENOM"}});
  auto eleves = Ouvrir("ROUSSEAU\tLina\r\n", "TImportEnColonnesEleve");
  Messages.clear();
  EXPECT_EQ(eleves->Importer(), TFinImportColonnes::Annule);
  EXPECT_EQ(Messages, std::vector<std::string>{TexteTraduit("FicImportAucuneDonnee")});
  EXPECT_EQ(application.Suspensions, 0);
  EXPECT_EQ(application.Jauges, 0);
  // A failure once every line was written (the list sorted again at the end): the rooms made
  // are undone, their closing report dropped for the failure and the word that nothing came in.
  Sauver("TImportEnColonnesSalle", {{"1", "NOM"}});
  auto salles = Ouvrir("Labo 7\r\nLabo 8\r\n", "TImportEnColonnesSalle");
  salles->Cibles().DefinirTrieur([](TGenreCibleImport) { throw std::runtime_error("Liste indisponible"); });
  Messages.clear();
  EXPECT_EQ(salles->Importer(), TFinImportColonnes::Annule);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Liste indisponible", TexteTraduit("FicImportAucuneDonnee")}));
  EXPECT_FALSE(TAccesSalles::ChercherParNom(base, "Labo 7"));
  EXPECT_EQ(application.Suspensions, 0);
  EXPECT_EQ(application.Jauges, 0);
  EXPECT_EQ(application.Actualisations, 0);
  EXPECT_EQ(Enregistree(), avant);
}

}  // namespace
}  // namespace brevanor
