// The results window of a multi-calculation without its form: columns and keys by the step of
// the grid, the selection and the relaunch rule, the load, save and delete flows with their
// questions, and the print of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "common/ReglagesTemporaires.h"
#include "engine/models/ModeleResultatsCalcul.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "model/GenresEssai.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace {

class TApplicationResultatsEssai : public IApplicationResultats {
 public:
  std::string CheminBaseCourante() override { return CheminBase; }
  bool UnPasParHeure() override { return UnPas; }
  std::string DossierSessionResultats() override { return DossierSession; }
  std::optional<std::string> ChoisirFichierAOuvrir(const std::string& dossier) override {
    DossiersOuverture.push_back(dossier);
    return prendre(Ouvertures);
  }
  std::optional<std::string> ChoisirFichierAEnregistrer(const std::string&) override { return prendre(Enregistrements); }
  bool EcrireOptionsCalcul(const TOptionsCalcul& options) override {
    Ecrites.push_back(options);
    return OptionsAcceptees;
  }

  std::string CheminBase = "/bases/Collège Ouest.ZOK", DossierSession;
  bool UnPas = false, OptionsAcceptees = true;
  std::deque<std::optional<std::string>> Ouvertures, Enregistrements;
  std::vector<std::string> DossiersOuverture;
  std::vector<TOptionsCalcul> Ecrites;

 private:
  static std::optional<std::string> prendre(std::deque<std::optional<std::string>>& file) {
    if (file.empty()) return std::nullopt;
    std::optional<std::string> r = file.front();
    file.pop_front();
    return r;
  }
};

// Run k: k failures, 10 - k teacher gaps, 2k stored free half-days plus one (odd), criteria
// 100k + 1 .. 100k + 9.
TResultatCalcul resultatFenetre(std::int32_t k) {
  TResultatCalcul r;
  r.Echecs = k;
  r.EchecsSimples = k;
  r.TrousProfesseurs = 10 - k;
  r.TrousDemiHeure = 40 + k;
  r.DemiJourneesStockees = 2 * k + 1;
  for (std::int32_t i = 0; i < 9; ++i) r.Criteres[static_cast<std::size_t>(i)] = 100 * k + i + 1;
  return r;
}

struct ModeleResultatsFixture {
  ModeleResultatsFixture() : Reponses(Contexte), Modele(Contexte, Application) {}

  // A result file of runs 1 to n from that base, in the test's folder; its path.
  std::string Fichier(const std::string& nom, std::int32_t n, const std::string& base = "C:\\bases\\Collège Ouest.ZOK") {
    TEnteteResultats e;
    e.DefinirNomBase(base);
    e.EcritParSerie = true;
    for (std::size_t i = 0; i < 9; ++i) e.Plages[i] = {static_cast<std::int32_t>(i), static_cast<std::int32_t>(10 + i), 1};
    std::vector<TResultatCalcul> runs;
    for (std::int32_t k = 1; k <= n; ++k) runs.push_back(resultatFenetre(k));
    std::vector<const TResultatCalcul*> p;
    for (const TResultatCalcul& r : runs) p.push_back(&r);
    const TEmplacementResultats ou = *TEmplacementResultats::Depuis(Dossier.Dossier().string(), nom);
    EXPECT_TRUE(EnregistrerFichierResultats(ou, e, p));
    return ou.Chemin();
  }
  void Ouvrir(const std::string& chemin) {
    Modele.Creer();
    Modele.Montrer();
    Application.Ouvertures.push_back(chemin);
    Modele.Charger();
  }
  std::vector<std::uint32_t> Numeros() const {
    std::vector<std::uint32_t> n;
    for (const TLigneResultats& l : Modele.Lignes()) n.push_back(l.Numero);
    return n;
  }
  TFichierResultats Relire(const std::string& chemin) {
    const std::filesystem::path p(chemin);
    TFichierResultats lu;
    EXPECT_EQ(ChargerFichierResultats(*TEmplacementResultats::Depuis(p.parent_path().string(), p.filename().string()), lu),
              TLectureResultats::Lu);
    return lu;
  }

  TReglagesTemporaires Dossier;
  TContexteApplication Contexte;
  TApplicationResultatsEssai Application;
  essai::TReponsesModeleEssai Reponses;
  TModeleResultatsCalcul Modele;
};

}  // namespace

TEST(ModeleResultatsCalcul, ColonnesEtClesSelonLePasDeLaGrille) {
  for (const bool unPas : {false, true}) {
    SCOPED_TRACE(unPas);
    ModeleResultatsFixture f;
    f.Application.UnPas = unPas;
    const std::string chemin = f.Fichier("grille", 3);
    // Keys on the half-hour gaps, first and second.
    f.Ouvrir(chemin);
    EtatResultatsCalcul(f.Contexte).Table.Trier(4, 4);
    f.Modele.Creer();
    ASSERT_EQ(f.Modele.Colonnes.size(), 11u);
    EXPECT_EQ(f.Modele.Colonnes[4].Nom, "IndiceTrousDemih");
    EXPECT_EQ(f.Modele.Colonnes[4].Affichable, !unPas);
    EXPECT_EQ(f.Modele.Colonnes[4].Titre, "  " + TexteModele(unPas ? "FicrescaNombreTrousHeure" : "FicrescaNombreTrousSeq"));
    EXPECT_EQ(f.Modele.Colonnes[8].SousTitre, TexteModele(unPas ? "FicrescaDemiJLibreLong" : "FicrescaDemiJLibre"));
    EXPECT_EQ(f.Modele.Colonnes[8].Largeur, unPas ? 110 : 55);
    EXPECT_EQ(f.Modele.Groupes[1].Fin, unPas ? 8u : 9u);
    EXPECT_EQ(f.Modele.Groupes[2].Debut, unPas ? 9u : 10u);
    EXPECT_EQ(f.Modele.Groupes[2].Fin, unPas ? 10u : 11u);
    const TTableResultats& table = EtatResultatsCalcul(f.Contexte).Table;
    // With one step per hour the keys fall back on failures then teacher gaps.
    EXPECT_EQ(table.Cle1(), unPas ? 0u : 4u);
    EXPECT_EQ(table.Cle2(), unPas ? 3u : 4u);
    EXPECT_EQ(f.Modele.ColonneTriable(4), !unPas);

    // Sorting on the hidden column changes nothing; on the free half-days, most first.
    f.Modele.TrierSurColonne(2, "IndiceEchecs");
    f.Modele.TrierSurColonne(4, "IndiceEchecs");
    f.Modele.TrierSurColonne(2, "IndiceTrousDemih");
    EXPECT_EQ(table.Cle1(), unPas ? 0u : 4u);
    EXPECT_EQ(table.Cle2(), unPas ? 3u : 0u);  // equal to the first: teacher gaps
    f.Modele.TrierSurColonne(2, "IndiceDemiJournee");
    EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{3, 2, 1}));
    f.Modele.TrierSurColonne(2, "IndiceTrousP");
    EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{3, 2, 1}));
    f.Modele.TrierSurColonne(2, "IndiceEchecs");
    EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{1, 2, 3}));
    // The grid shows the halved free half-days (2k + 1 stored: k).
    EXPECT_EQ(f.Modele.Lignes()[2].Valeurs[8], 3);
  }
}

TEST(ModeleResultatsCalcul, SelectionCriteresEtRelanceSurLaMemeBase) {
  ModeleResultatsFixture f;
  f.Ouvrir(f.Fichier("choix", 3));
  EXPECT_TRUE(f.Modele.SauvegarderActif && f.Modele.EditerActif && f.Modele.ImprimerActif);
  EXPECT_FALSE(f.Modele.SauvegarderSelectionActif);
  EXPECT_EQ(f.Modele.Compteur, 3u);
  EXPECT_EQ(f.Modele.LabelNomFicBaseZoK, f.Modele.PrefixeBase + "C:\\bases\\Collège Ouest.ZOK");

  f.Modele.ChangerSelection({2});
  EXPECT_TRUE(f.Modele.LabelsCriteresVisibles);
  // Label1..Label8: criteria 1, 2, 3, 4, 5, 6, 7 and 9.
  EXPECT_EQ(f.Modele.LabelsCriteres,
            (std::array<std::string, 8>{"201", "202", "203", "204", "205", "206", "207", "209"}));
  EXPECT_EQ(f.Modele.CouleurFichiers, 0x000000);
  EXPECT_TRUE(f.Modele.LancerCalculActif);
  EXPECT_TRUE(f.Modele.SauvegarderSelectionActif);
  EXPECT_EQ(f.Modele.CompteurSelection, 1u);

  f.Modele.ChangerSelection({1, 2});
  EXPECT_FALSE(f.Modele.LabelsCriteresVisibles);
  EXPECT_FALSE(f.Modele.LancerCalculActif);
  f.Modele.Relancer();
  EXPECT_TRUE(f.Application.Ecrites.empty());

  // A refused order keeps the window open.
  f.Modele.ChangerSelection({2});
  f.Application.OptionsAcceptees = false;
  f.Modele.Relancer();
  EXPECT_FALSE(f.Modele.Fermee || f.Modele.RelanceDemandee);

  f.Application.OptionsAcceptees = true;
  f.Modele.Relancer();
  ASSERT_EQ(f.Application.Ecrites.size(), 2u);
  // The defaults, then the nine criteria: 2, 3, 4, 8 and 9 negated.
  TOptionsCalcul attendu = OptionsCalculParDefautPays();
  attendu[1] = 201;
  attendu[2] = -202;
  attendu[3] = -203;
  attendu[4] = -204;
  attendu[5] = 205;
  attendu[6] = 206;
  attendu[7] = 207;
  attendu[8] = -208;
  attendu[9] = -209;
  EXPECT_EQ(f.Application.Ecrites.back(), attendu);
  EXPECT_TRUE(f.Modele.RelanceDemandee && f.Modele.Fermee);
  EXPECT_EQ(f.Modele.ResultatModal, 2);
  EXPECT_TRUE(f.Reponses.Questions.empty());
}

TEST(ModeleResultatsCalcul, UnFichierDUneAutreBaseSeTrieEtSImprimeSansRelance) {
  ModeleResultatsFixture f;
  // Same folder and name but another case: another base.
  f.Ouvrir(f.Fichier("autre", 2, "/bases/collège ouest.ZOK"));
  f.Modele.TrierSurColonne(2, "IndiceDemiJournee");
  EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{2, 1}));
  f.Modele.ChangerSelection({1});
  EXPECT_TRUE(f.Modele.LabelsCriteresVisibles);
  EXPECT_EQ(f.Modele.CouleurFichiers, 0x0000FF);
  EXPECT_FALSE(f.Modele.LancerCalculActif);
  f.Modele.Relancer();
  EXPECT_TRUE(f.Application.Ecrites.empty());
  EXPECT_FALSE(f.Modele.Fermee);
  EXPECT_EQ(f.Modele.ImprimerSelection({2000, 1200, false, 2026})->Pages.size(), 1u);
}

TEST(ModeleResultatsCalcul, ChargementsManquesEtFichierModifie) {
  ModeleResultatsFixture f;
  f.Application.CheminBase = (f.Dossier.Dossier() / "base.ZOK").string();
  const std::string bon = f.Fichier("bon", 4);
  // A file cut inside its last record: its count says more than it holds.
  const std::string illisible = f.Fichier("court", 2);
  std::filesystem::resize_file(illisible, std::filesystem::file_size(illisible) - 10);

  // No session folder: the dialog starts in the base's folder; cancelled, nothing changes.
  f.Modele.Creer();
  f.Modele.Montrer();
  f.Modele.Charger();
  EXPECT_EQ(f.Application.DossiersOuverture.back(), f.Dossier.Dossier().string());
  EXPECT_FALSE(f.Modele.SauvegarderActif);

  // An unreadable file: both messages, the menus off, no rows.
  f.Application.Ouvertures.push_back(illisible);
  f.Modele.Charger();
  EXPECT_EQ(f.Reponses.Questions, MessagesLectureResultats(TLectureResultats::Illisible, illisible));
  EXPECT_FALSE(f.Modele.SauvegarderActif || f.Modele.EditerActif || f.Modele.ImprimerActif);
  EXPECT_TRUE(f.Modele.EditNomFicRes.empty());
  EXPECT_EQ(f.Modele.Compteur, 0u);
  EXPECT_FALSE(EtatResultatsCalcul(f.Contexte).Charge);

  // Deleting: No keeps the rows and the file unmodified; Yes marks it modified.
  f.Reponses.Questions.clear();
  f.Application.Ouvertures.push_back(bon);
  f.Modele.Charger();
  ASSERT_EQ(f.Modele.Compteur, 4u);
  f.Modele.ChangerSelection({1, 3});
  f.Reponses.Script = {ReponseModeleNon};
  f.Modele.SupprimerSelection();
  EXPECT_EQ(f.Modele.Compteur, 4u);
  EXPECT_FALSE(EtatResultatsCalcul(f.Contexte).Modifie);
  f.Reponses.Script = {ReponseModeleOui};
  f.Modele.SupprimerSelection();
  EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{2, 4}));
  EXPECT_TRUE(EtatResultatsCalcul(f.Contexte).Modifie);
  EXPECT_EQ(f.Modele.CompteurSelection, 0u);

  // Loading another asks to save the modified file; Yes writes its rows.
  f.Reponses.Questions.clear();
  f.Reponses.Script = {ReponseModeleOui};
  f.Application.Ouvertures.push_back(bon);
  f.Modele.Charger();
  ASSERT_EQ(f.Reponses.Questions.size(), 1u);
  EXPECT_EQ(f.Reponses.Questions[0], TexteModele("FicrescaFichierResModifVVEnregistrer"));
  EXPECT_EQ(f.Modele.Compteur, 2u);
  EXPECT_FALSE(EtatResultatsCalcul(f.Contexte).Modifie);

  // The table and the file outlive the window: shown again, it shows them.
  TModeleResultatsCalcul autre(f.Contexte, f.Application);
  autre.Creer();
  autre.Montrer();
  EXPECT_EQ(autre.Compteur, 2u);
  EXPECT_EQ(autre.EditNomFicRes, "bon.RES");

  // Read again, the rows are numbered 1 and 2. Deleting the rows not selected, then closing:
  // asked, No keeps the file as it was.
  autre.ChangerSelection({2});
  f.Reponses.Questions.clear();
  f.Reponses.Script = {ReponseModeleOui, ReponseModeleNon};
  autre.SupprimerNonSelectionnes();
  EXPECT_EQ(autre.Compteur, 1u);
  autre.Fermer();
  EXPECT_EQ(f.Reponses.Questions.size(), 2u);
  EXPECT_EQ(autre.ResultatModal, 1);
  EXPECT_EQ(f.Relire(bon).Resultats.size(), 2u);
}

TEST(ModeleResultatsCalcul, SauvegarderLaSelectionPuisNeGarderQueSesLignes) {
  ModeleResultatsFixture f;
  const std::string source = f.Fichier("source", 5);
  f.Ouvrir(source);

  f.Modele.SauvegarderSelection();
  EXPECT_EQ(f.Reponses.Questions, (std::vector<std::string>{TexteModele("FicrescaPasDeSelection")}));

  // A name the folder rule refuses: the write message, nothing written.
  f.Modele.ChangerSelection({2, 5});
  f.Reponses.Questions.clear();
  f.Application.Enregistrements.push_back((f.Dossier.Dossier() / "a:b").string());
  f.Modele.SauvegarderSelection();
  EXPECT_EQ(f.Reponses.Questions, (std::vector<std::string>{MessageEcritureResultats()}));
  EXPECT_EQ(EtatResultatsCalcul(f.Contexte).Nom, "source.RES");

  const std::string choix = (f.Dossier.Dossier() / "choix.RES").string();
  f.Reponses.Questions.clear();
  f.Reponses.Script = {ReponseModeleOui};
  f.Application.Enregistrements.push_back(choix);
  f.Modele.SauvegarderSelection();
  EXPECT_EQ(f.Reponses.Questions,
            (std::vector<std::string>{TexteModele("WinResulVoulezVousSupprimerLignesnonSelectionnees")}));
  const TFichierResultats lu = f.Relire(choix);
  ASSERT_EQ(lu.Resultats.size(), 2u);
  EXPECT_EQ(lu.Resultats[0], resultatFenetre(2));
  EXPECT_EQ(lu.Resultats[1], resultatFenetre(5));
  EXPECT_FALSE(lu.Entete.EcritParSerie);
  EXPECT_EQ(f.Numeros(), (std::vector<std::uint32_t>{2, 5}));
  EXPECT_EQ(f.Modele.EditNomFicRes, choix);
  EXPECT_EQ(f.Modele.CompteurSelection, 0u);
  EXPECT_FALSE(f.Modele.LancerCalculActif);
  EXPECT_FALSE(EtatResultatsCalcul(f.Contexte).Modifie);

  // Save as: every row, odd free half-days kept.
  const std::string tout = (f.Dossier.Dossier() / "tout.RES").string();
  f.Application.Enregistrements.push_back(tout);
  f.Modele.SauvegarderSous();
  EXPECT_EQ(f.Relire(tout).Resultats, lu.Resultats);
  EXPECT_EQ(f.Relire(source).Resultats.size(), 5u);

  // Keeping the other rows leaves the table unlike its file: modified.
  f.Modele.ToutSelectionner();
  EXPECT_EQ(f.Modele.CompteurSelection, 2u);
  f.Modele.ChangerSelection({5});
  f.Reponses.Script = {ReponseModeleNon};
  f.Application.Enregistrements.push_back((f.Dossier.Dossier() / "seul.RES").string());
  f.Modele.SauvegarderSelection();
  EXPECT_EQ(f.Modele.Compteur, 2u);
  EXPECT_TRUE(EtatResultatsCalcul(f.Contexte).Modifie);
}

TEST(ModeleResultatsCalcul, ImpressionDesCriteresMontresEtDesPages) {
  ModeleResultatsFixture f;
  f.Ouvrir(f.Fichier("impression", 60));
  const TPageImpression page{2000, 600, false, 2026};  // U 100, M 50, S 10
  const TDocumentImprimeResultats d = f.Modele.ImprimerFichier(page);
  EXPECT_EQ(d.Titre, TexteModele("WinPrlstImpressionFichierResultat"));
  ASSERT_GE(d.Pages.size(), 2u);
  const auto& premiere = d.Pages[0];
  auto trouver = [](const std::vector<TTexteImprime>& textes, std::int32_t x, std::int32_t y) -> std::string {
    for (const TTexteImprime& t : textes)
      if (t.X == x && t.Y == y) return t.Texte;
    return "<rien>";
  };
  EXPECT_TRUE(premiere[0].Gras);
  EXPECT_EQ(premiere[0].Alignement, TTexteImprime::TAlignement::Centre);
  EXPECT_EQ(premiere[0].Texte, TexteModele("WinPrlstLeFichierResultat") + " (C:\\bases\\Collège Ouest.ZOK)");
  // Criteria lines from y 50 + 10: the fourth names criterion 5, with the file's range of it.
  const TCriteresMultiCalcul& criteres = CriteresMultiCalcul(f.Contexte);
  EXPECT_EQ(trouver(premiere, 50, 90), "4 : " + criteres.Critere(5).Libelle);
  EXPECT_EQ(trouver(premiere, 1250, 90), "4");
  EXPECT_EQ(trouver(premiere, 1450, 90), "14");
  EXPECT_EQ(trouver(premiere, 50, 120), "7 : " + criteres.Critere(9).Libelle);

  // The first record line (run 1): A failures, I halved free half-days, "4" criterion 5, "7" criterion 9.
  auto ligne = std::find_if(premiere.begin(), premiere.end(), [](const TTexteImprime& t) { return t.Texte == "K"; });
  ASSERT_NE(ligne, premiere.end());
  const std::int32_t y = ligne->Y + 10;
  EXPECT_EQ(trouver(premiere, 50, y), "1");
  EXPECT_EQ(trouver(premiere, 50 + 8 * 100, y), "1");
  EXPECT_EQ(trouver(premiere, 50 + 15 * 100, y), "105");
  EXPECT_EQ(trouver(premiere, 50 + 18 * 100, y), "109");
  // Page 2 starts with the heading row at S; every page ends with the footer at the right edge.
  EXPECT_EQ(trouver(d.Pages[1], 50, 10), "A");
  for (const auto& p : d.Pages) {
    EXPECT_EQ(p.back().Alignement, TTexteImprime::TAlignement::Droite);
    EXPECT_EQ(p.back().X, 2000);
    EXPECT_EQ(p.back().HauteurPolice, 600 / 180);
    EXPECT_EQ(p.back().Y, 600 - 600 / 180);
    EXPECT_NE(p.back().Texte.find("2026"), std::string::npos);
    for (const TTexteImprime& t : p) EXPECT_LE(t.Y, 600);
  }
  // 60 record lines in all.
  std::size_t lignes = 0;
  for (const auto& p : d.Pages)
    for (const TTexteImprime& t : p)
      if (t.X == 50 + 18 * 100 && t.Texte.size() >= 3) ++lignes;
  EXPECT_EQ(lignes, 60u);

  EXPECT_FALSE(f.Modele.ImprimerSelection(page).has_value());
  EXPECT_EQ(f.Reponses.Questions.back(), TexteModele("WinPrLstAucuneDonnee"));
}

namespace {
class ModeleResultatsBase : public test::BaseGenresEssai {};
}  // namespace

TEST_F(ModeleResultatsBase, LesOptionsDeLaRelancePassentParLOrdre) {
  const TOptionsCalcul options{1, 2, -3, -4, 5, 6, 7, -8, -9, 10, -2147483647 - 1};
  ASSERT_TRUE(EcrireOptionsCalculBase(contexte, 0, options));
  EXPECT_EQ(base->Infos().OptionsCalculs, options);
  EXPECT_FALSE(EcrireOptionsCalculBase(contexte, 3, options));
}
