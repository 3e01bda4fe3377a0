// The column imports of subjects, teachers, classes, rooms and MEF over a school built by
// the product's orders in a base file: what a few lines create and change (read back
// through the base), the preview that leaves the saved base byte-identical, the statuses of
// the bad cells, and the refused lines reported at the end of the run.
#include "exchange/columns/ImportsRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/administration/Villes.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "ui/kit/models/Proprietes.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The relations of subjects with MEF as the subsystem that holds them would answer: one per
// pair, the mark and every field order kept.
struct TFaussesRelationsMEF final : IServicesRelationsMatiereMEF {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> Relations;
  std::map<std::uint32_t, bool> Marques;
  std::map<std::uint32_t, std::map<std::string, TValeurChampImport>> Champs;

  std::uint32_t Creer(std::uint32_t matiere, std::uint32_t mef, std::string& refus) override {
    if (Relations.contains({matiere, mef})) {
      refus = "Relation existante";
      return 0;
    }
    const auto numero = static_cast<std::uint32_t>(Relations.size() + 1);
    Relations[{matiere, mef}] = numero;
    return numero;
  }
  bool MarquerNouvelle(std::uint32_t relation) override { return Marques[relation] = true; }
  bool Modifier(std::uint32_t relation, const TValeurOrdreImport& valeur) override {
    Champs[relation][valeur.Ordre] = valeur.Valeur;
    return true;
  }
  std::string Empreinte(std::uint32_t relation) override { return std::to_string(Champs[relation].size()); }
};

// A kind that keeps its counts when its report is shown (the report forgets them).
template <class T>
class TAvecBilan : public T {
 public:
  using T::T;
  void Terminer(const TCorrespondanceImport& correspondance) override {
    Compte = this->Bilan();
    T::Terminer(correspondance);
  }
  std::map<std::string, TImportationEnColonnes::TCompteBilan> Compte;
};

class ImportsRessources : public essai::TEcoleImportEssai {
 protected:
  ImportsRessources() : TEcoleImportEssai("brevanor-ressources-", essai::DescriptionEcoleSimple(0, 2, 2, 2, 2)) {}
  void SetUp() override {
    TEcoleImportEssai::SetUp();
    if (HasFatalFailure()) return;
    InstallerServicesRelationsMatiereMEF(contexte, base->GetNumero(), &relations);
    cibles = std::make_unique<TCiblesImportBase>(base);
  }
  void TearDown() override {
    cibles.reset();
    if (base != nullptr) InstallerServicesRelationsMatiereMEF(contexte, base->GetNumero(), nullptr);
    TEcoleImportEssai::TearDown();
  }
  static std::unique_ptr<TCorrespondanceImport> Correspondance(const TImportationEnColonnes& import,
                                                               const std::vector<std::string>& colonnes) {
    return essai::CorrespondanceDesColonnes(import, colonnes);
  }
  // A run in one transaction; the lines refused are kept and counted.
  std::size_t Importer(TImportationEnColonnes& import, const std::vector<std::string>& colonnes, std::string_view texte) {
    Refus = essai::ImporterEnTransaction(*cibles, import, colonnes, texte);
    return Refus.size();
  }
  // A preview: its lines, the saved base left as it was.
  std::vector<TImportSimulation::TInfosVisualisationLigne> Simuler(TImportationEnColonnes& import,
                                                                   const std::vector<std::string>& colonnes,
                                                                   std::string_view texte) {
    const std::string avant = Enregistree();
    essai::TApercuEssai apercu = essai::SimulerTexte(import, colonnes, texte);
    EXPECT_EQ(Enregistree(), avant);
    return std::move(apercu.Lignes);
  }
  std::uint32_t Professeur(std::string_view nom, std::string_view prenom) {
    return TAccesProfesseurs::ChercherNomPrenom(base, nom, prenom) ? TAccesProfesseurs::NumeroCourant(base) : 0;
  }

  TFaussesRelationsMEF relations;
  std::unique_ptr<TCiblesImportBase> cibles;
  std::vector<std::string> Refus;
};

TEST_F(ImportsRessources, MatieresCreeesEtCouleursModifiees) {
  const std::uint32_t existante = ecole.Matieres.front();
  const std::string code = TMatiere::GetCode(base, existante), libelle = TMatiere::LibelleDe(base, existante);
  TAvecBilan<TImportEnColonnesMatiere> import(cibles.get());
  const std::string texte = "PHYS;Physique;255\r\n" + code + ";" + libelle + ";65280\r\n;Mathématiques appliquées;\r\n"
                            "HIST;Histoire;rouge\r\nGEO;Géographie;$FF\r\n";
  EXPECT_EQ(Importer(import, {"CODE", "LIBELLE", "COULEUR"}, texte), 1u);
  ASSERT_TRUE(TMatiere::ChercherCode(base, "PHYS"));
  const std::uint32_t physique = NumeroCourantTable(TMatiere::Table(base));
  EXPECT_EQ(TMatiere::GetCouleur(base, physique), 255u);
  TypeMatiere lue;
  ASSERT_TRUE(TMatiere::Lire(base, physique, lue));
  EXPECT_NE(lue.EstExtraite, 0);
  EXPECT_EQ(TMatiere::GetCouleur(base, existante), 65280u);
  // Without a code, the first six letters of the label in capitals.
  ASSERT_TRUE(TMatiere::ChercherCode(base, "MATHÉM"));
  EXPECT_EQ(TMatiere::LibelleDe(base, NumeroCourantTable(TMatiere::Table(base))), "Mathématiques appliquées");
  // A colour that is not an integer refuses its line only.
  EXPECT_FALSE(TMatiere::ChercherCode(base, "HIST"));
  ASSERT_EQ(Refus.size(), 1u);
  EXPECT_NE(Refus[0].find("rouge"), std::string::npos);
  ASSERT_TRUE(TMatiere::ChercherCode(base, "GEO"));
  EXPECT_EQ(TMatiere::GetCouleur(base, NumeroCourantTable(TMatiere::Table(base))), 255u);
  // Three created, one modified.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], Formater(TexteTraduit("FicImportFormatMessageEntitePrincipaleCreatModif"),
                                  {3, import.LibelleEntite, 1, import.LibelleEntite}));
}

TEST_F(ImportsRessources, ApercuDesMatieres) {
  TAvecBilan<TImportEnColonnesMatiere> import(cibles.get());
  const auto lignes = Simuler(import, {"CODE", "COULEUR", "LIBELLE"}, "PHYSIQUE;12;Physique\r\nHIST;rouge;Histoire\r\nX;1;\r\n");
  ASSERT_EQ(lignes.size(), 3u);
  // The columns sorted by name: CODE, COULEUR, LIBELLE.
  EXPECT_EQ(lignes[0].Cellules[0].Statut, 0);
  EXPECT_EQ(lignes[0].Cellules[1].Statut, 1);  // seven characters in a six-character field
  EXPECT_EQ(lignes[1].Cellules[0].Statut, 3);  // the colour
  EXPECT_NE(lignes[1].Cellules[0].Message.find("rouge"), std::string::npos);
  EXPECT_EQ(lignes[2].Cellules[0].Statut, 4);  // the mandatory label is empty
  EXPECT_EQ(lignes[2].Cellules[3].Statut, 4);
  EXPECT_FALSE(TMatiere::ChercherCode(base, "PHYSIQ"));
}

TEST_F(ImportsRessources, ProfesseursEtDossiersAdministratifs) {
  // The only teacher DUPONT without first name is the teacher of "DUPONT Marie".
  const std::int32_t dupont = cibles->Creer(TGenreCibleImport::Professeur, {"DUPONT", ""});
  ASSERT_GT(dupont, 0);
  const std::uint32_t avant = TAccesProfesseurs::Nombre(base);
  TAvecBilan<TImportEnColonnesProfesseur> import(cibles.get());
  const std::vector<std::string> colonnes{"NOM",  "PRENOM", "ABREV", "EMAIL",   "STATUT", "DISCCL", "DISC.DISCCODE",
                                          "DISC.DISCLIB", "TEL1", "TEL2", "VILLE", "SUPPORT", "SMS", "APPORT", "ECHELON"};
  const std::string texte =
      "DUPONT;Marie;MDU;marie.dupont@ecole.fr;Titulaire;L1300 Maths;;;;0601020304;Aubagne (13);P;1;;\r\n"
      "MARTIN;Paul;PMA;;Contractuel;;;;0491000000;;;;0;18h00;7\r\n"
      "MARTIN;Paul;;;;;;;;0611111111;;S;;;\r\n"
      "DUPONT;Marie;;;;;;Lettres;;;;;1;;\r\n";
  EXPECT_EQ(Importer(import, colonnes, texte), 0u);
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), avant + 1);  // MARTIN Paul

  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, static_cast<std::uint32_t>(dupont), p));
  EXPECT_EQ(LireTexteCourt(&p.Prenom), "Marie");
  EXPECT_EQ(LireTexteCourt(&p.AbreviationNom), "MDU");
  EXPECT_EQ(LireTexteCourt(&p.EMail), "marie.dupont@ecole.fr");
  EXPECT_NE(p.Statut, 0u);
  ASSERT_TRUE(TDiscipline::ChercherNom(base, "L1300"));
  const std::uint32_t discipline = NumeroCourantTable(TDiscipline::Table(base));
  EXPECT_EQ(p.Discipline, discipline);
  EXPECT_TRUE(p.AccepteSMS);
  // The last line gives only a discipline label: the discipline stays. It maps the flag of
  // SMS, which an empty cell would clear.
  TypeInfosProfesseur infos;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, dupont), infos));
  EXPECT_EQ(LireTexteCourt(&infos.NumeroTel2), "0601020304");
  EXPECT_EQ(TVille::GetLibelle(base, infos.Ville), "Aubagne");
  EXPECT_EQ(infos.Support, 0);

  const std::uint32_t martin = Professeur("MARTIN", "Paul");
  ASSERT_NE(martin, 0u);
  EXPECT_TRUE(EstExtraitGenre(base, 0, martin));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, martin, p));
  EXPECT_EQ(LireTexteCourt(&p.AbreviationNom), "PMA");
  EXPECT_FALSE(p.AccepteSMS);
  EXPECT_DOUBLE_EQ(p.QuotiteService, 18.0 / 24.0);  // written into the new record's model
  // The third line: an empty fixed number and a mobile one change only the mobile one.
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, martin), infos));
  EXPECT_EQ(LireTexteCourt(&infos.NumeroTel1), "0491000000");
  EXPECT_EQ(LireTexteCourt(&infos.NumeroTel2), "0611111111");
  EXPECT_EQ(infos.Support, 1);
  EXPECT_EQ(infos.EchelonGrade, 7u);
  // One created; DUPONT on its first line and MARTIN on the third one modified, DUPONT's
  // last line changed nothing.
  const auto& bilan = import.Compte;
  ASSERT_TRUE(bilan.contains(import.LibelleEntite));
  EXPECT_EQ(bilan.at(import.LibelleEntite).Crees, 1u);
  EXPECT_EQ(bilan.at(import.LibelleEntite).Modifies, 2u);
}

TEST_F(ImportsRessources, ClassesEtPartiesDeClasses) {
  const std::uint32_t existante = ecole.Classes.front();
  const std::string nom = TAccesClasses::GetNom(base, existante);
  const std::uint32_t effectif = TAccesClasses::GetEffectif(base, existante);
  TypeClasse avant;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, existante, avant));
  TAvecBilan<TImportEnColonnesClasse> import(cibles.get());
  const std::string texte = "3A;25;LEROY Anne+BLANC\r\n" + nom + ";31;LEROY Anne\r\n<3A><LV2>ESP;;\r\n<4B><LV2>ALL;;\r\n";
  EXPECT_EQ(Importer(import, {"NOM", "EFFECTIF", "PROFPRINC"}, texte), 0u);
  const std::uint32_t classe = TAccesClasses::NumeroDeNom(base, "3A");
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(TAccesClasses::GetEffectif(base, classe), 25u);
  EXPECT_TRUE(EstExtraitGenre(base, 2, classe));
  TypeClasse c;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, c));
  // A teacher found by no split of the text is created under the whole text.
  const std::uint32_t leroy = Professeur("LEROY Anne", "");
  EXPECT_NE(leroy, 0u);
  EXPECT_EQ(c.ProfPrincipal, leroy);
  EXPECT_EQ(c.ProfPrincipal2, Professeur("BLANC", ""));
  // An existing class is left as it was.
  EXPECT_EQ(TAccesClasses::GetEffectif(base, existante), effectif);
  ASSERT_TRUE(TAccesClasses::LireArticle(base, existante, c));
  EXPECT_EQ(c.ProfPrincipal, avant.ProfPrincipal);
  // The part of an existing class, and that of a new one: class, partition and part.
  ASSERT_TRUE(TPartition::ChercherParNom(base, classe, "LV2"));
  const std::uint32_t b4 = TAccesClasses::NumeroDeNom(base, "4B");
  ASSERT_NE(b4, 0u);
  EXPECT_TRUE(TPartition::ChercherParNom(base, b4, "LV2"));
  const auto& bilan = import.Compte;
  EXPECT_EQ(bilan.at(import.LibelleEntite).Crees, 2u);  // 3A, then 4B through its part
  EXPECT_EQ(bilan.at(TexteTraduit("WinImportationEnColonnesDataImportPartition")).Crees, 2u);
  EXPECT_EQ(bilan.at(TexteTraduit("WinImportationEnColonnesDataImportParties")).Crees, 2u);
  EXPECT_EQ(bilan.at(TexteTraduit("WinImportationEnColonnesDataImportProfesseur")).Crees, 2u);
}

// A partition the file names like one the base generates (the part-naming settings' name of
// the halves) is made under a name of its own, the same for every line of the run.
TEST_F(ImportsRessources, UnePartitionAuNomReserveEstRenommee) {
  const std::string reserve = TexteTraduit("WinPreferenceNommagePartitionDedoublement");
  ASSERT_FALSE(reserve.empty());
  TImportEnColonnesClasse import(cibles.get());
  const std::string texte = "<3A><" + reserve + ">G1;;\r\n<3A><" + reserve + ">G2;;\r\n<3A><LV2>ESP;;\r\n";
  EXPECT_EQ(Importer(import, {"NOM", "EFFECTIF", "PROFPRINC"}, texte), 0u);
  const std::uint32_t classe = TAccesClasses::NumeroDeNom(base, "3A");
  ASSERT_NE(classe, 0u);
  EXPECT_FALSE(TPartition::ChercherParNom(base, classe, reserve));
  EXPECT_TRUE(TPartition::ChercherParNom(base, classe, "LV2"));
  std::vector<std::string> noms;
  for (std::uint32_t p : TPartition::PartitionsDeClasse(base, classe)) noms.push_back(TPartition::GetNom(base, p));
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Dédoublemen1", "LV2"}));
}

TEST_F(ImportsRessources, LeSeparateurDesProfesseursPrincipauxVientDeLOption) {
  TAvecBilan<TImportEnColonnesClasse> import(cibles.get());
  import.Options->Modifier("SEPARATEURRESSOURCE", ValeurPropChaine("/"));
  EXPECT_EQ(Importer(import, {"NOM", "PROFPRINC"}, "5C;ROUX/VIDAL\r\n"), 0u);
  TypeClasse c;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, TAccesClasses::NumeroDeNom(base, "5C"), c));
  EXPECT_EQ(c.ProfPrincipal, Professeur("ROUX", ""));
  EXPECT_EQ(c.ProfPrincipal2, Professeur("VIDAL", ""));
}

TEST_F(ImportsRessources, SallesCreeesAvecLeursChamps) {
  const std::uint32_t existante = ecole.Salles.front();
  const std::string nom = TAccesSalles::GetNom(base, existante);
  const std::uint32_t capacite = TAccesSalles::GetCapacite(base, existante);
  std::vector<TGenreCibleImport> triees;
  cibles->DefinirTrieur([&](TGenreCibleImport genre) { triees.push_back(genre); });
  TAvecBilan<TImportEnColonnesSalle> import(cibles.get());
  const std::string texte = "Labo 1;30;2;Paillasses\r\nGymnase;;;\r\n" + nom + ";99;;\r\n";
  EXPECT_EQ(Importer(import, {"NOM", "CAPACITE", "NOMBRE", "INFOS"}, texte), 0u);
  ASSERT_TRUE(TAccesSalles::ChercherParNom(base, "Labo 1"));
  const std::uint32_t labo = TAccesSalles::Courante(base);
  EXPECT_EQ(TAccesSalles::GetCapacite(base, labo), 30u);
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(base, labo), 2u);
  EXPECT_EQ(TAccesSalles::GetInfos(base, labo), "Paillasses");
  ASSERT_TRUE(TAccesSalles::ChercherParNom(base, "Gymnase"));
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(base, TAccesSalles::Courante(base)), 1u);
  EXPECT_EQ(TAccesSalles::GetCapacite(base, existante), capacite);
  EXPECT_EQ(import.Compte.at(import.LibelleEntite).Crees, 2u);
  // The room list sorted again once, at the end.
  EXPECT_EQ(triees, std::vector<TGenreCibleImport>{TGenreCibleImport::Salle});
}

TEST_F(ImportsRessources, MEFEtAffectationsDeMatieres) {
  bool triee = false;
  cibles->DefinirTrieur([&](TGenreCibleImport) { triee = true; });
  TAvecBilan<TImportEnColonnesMEF> import(cibles.get());
  const std::vector<std::string> colonnes{"CODE1",
                                          "CODE2",
                                          "LIBELLE",
                                          "LIBELLELONG",
                                          "EFFECTIF",
                                          "RELATIONMAFMEF.CODEMATIERE",
                                          "RELATIONMAFMEF.LIBELLEMATIERE",
                                          "RELATIONMAFMEF.PONDERATION",
                                          "RELATIONMAFMEF.EFFECTIFMATMEF",
                                          "RELATIONMAFMEF.MODELECTIONMATMEF"};
  const std::string texte =
      "10010;012;6EME;Sixième bilangue;112;ANG;Anglais;1/2;56;O\r\n"
      "10010;012;6EME;Autre libellé;90;ANG;Anglais;1;30;S\r\n"
      "10010;012;;;;ALL;Allemand;;;\r\n";
  EXPECT_EQ(Importer(import, colonnes, texte), 0u);
  ASSERT_TRUE(TMEF::ChercherCodes(base, "10010", "012"));
  const std::uint32_t mef = NumeroCourantTable(TMEF::Table(base));
  EXPECT_EQ(TMEF::GetLibelleLong(base, mef), "Sixième bilangue");
  TypeMEF m;
  ASSERT_TRUE(TMEF::LireArticle(base, mef, m));
  EXPECT_EQ(LireTexteCourt(&m.Libelle), "6EME");
  EXPECT_EQ(m.EffectifMEF, 112u);  // the MEF that existed before the second line is left
  ASSERT_TRUE(TMatiere::ChercherCode(base, "ANG"));
  const std::uint32_t anglais = NumeroCourantTable(TMatiere::Table(base));
  // Two relations: English (its fields from the first line only) and German.
  ASSERT_EQ(relations.Relations.size(), 2u);
  const std::uint32_t relation = relations.Relations.at({anglais, mef});
  EXPECT_TRUE(relations.Marques.at(relation));
  const auto& champs = relations.Champs.at(relation);
  EXPECT_EQ(std::get<std::int64_t>(champs.at("TOrdreModifierEffectifRelationMatiereMEF")), 56);
  EXPECT_EQ(std::get<std::int64_t>(champs.at("TOrdreModifierModaliteDElectionRelationMatiereMEF")), 2);
  EXPECT_TRUE(champs.contains("TOrdreModifierPonderationRelationMatiereMEF"));
  const auto& bilan = import.Compte;
  EXPECT_EQ(bilan.at(import.LibelleEntite).Crees, 1u);
  EXPECT_EQ(bilan.at(import.LibelleEntite).Modifies, 2u);
  EXPECT_EQ(bilan.at(TexteTraduit("WinImportationEnColonnesDataAffectationsMatieres")).Crees, 2u);
  EXPECT_FALSE(triee);  // no list of MEF to sort
}

// Every kind's preview over a few lines writes nothing, and the statuses come from the
// kind's fields.
TEST_F(ImportsRessources, LApercuDeChaqueGenreNEcritRien) {
  struct TCas {
    std::unique_ptr<TImportationEnColonnes> Import;
    std::vector<std::string> Colonnes;
    std::string Texte;
    std::vector<std::uint8_t> Statuts;  // of each line
  };
  std::vector<TCas> cas;
  cas.push_back({std::make_unique<TImportEnColonnesProfesseur>(cibles.get()), {"NOM", "PRENOM", "ECHELON"},
                 "NOUVEAU;Jean;3\r\nNOUVEAU;;\r\nAUTRE;Léa;12\r\n", {0, 4, 0}});
  cas.push_back({std::make_unique<TImportEnColonnesClasse>(cibles.get()), {"NOM", "EFFECTIF"},
                 "2A;20\r\n<2B><LV2>ESP;\r\n;3\r\n", {0, 0, 4}});
  cas.push_back({std::make_unique<TImportEnColonnesSalle>(cibles.get()), {"NOM", "CAPACITE"}, "Atelier;12\r\n;4\r\n",
                 {0, 4}});
  cas.push_back({std::make_unique<TImportEnColonnesMEF>(cibles.get()),
                 {"CODE1", "RELATIONMAFMEF.CODEMATIERE", "RELATIONMAFMEF.LIBELLEMATIERE"},
                 "20010;SVT;Sciences\r\n20011;;\r\n", {0, 0}});
  // A correspondence without the mandatory label: every line refused as a whole.
  cas.push_back({std::make_unique<TImportEnColonnesMatiere>(cibles.get()), {"CODE"}, "PHYS\r\nHIST\r\n", {5, 5}});
  const std::uint32_t professeurs = TAccesProfesseurs::Nombre(base);
  for (auto& c : cas) {
    const auto lignes = Simuler(*c.Import, c.Colonnes, c.Texte);
    ASSERT_EQ(lignes.size(), c.Statuts.size()) << c.Texte;
    for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Cellules[0].Statut, c.Statuts[i]) << c.Texte << i;
  }
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), professeurs);
  EXPECT_TRUE(relations.Relations.empty());
  // The bad cells: an echelon beyond 11 is corrected in the cell, the line goes through.
  const auto lignes = Simuler(*cas[0].Import, cas[0].Colonnes, cas[0].Texte);
  EXPECT_NE(lignes[2].Cellules[1].Statut, 0);
}

// A creation that the kind's order refuses stops its line with the order's message; the run
// goes on with the next lines.
TEST_F(ImportsRessources, UneCreationRefuseeEstSignaleeAvecLeMessageDeLOrdre) {
  struct TCiblesRefus final : ICiblesImport {
    explicit TCiblesRefus(ICiblesImport& base) : base_(base) {}
    std::int32_t Chercher(TGenreCibleImport g, std::uint8_t i, const std::vector<std::string>& c) override {
      return base_.Chercher(g, i, c);
    }
    std::int32_t Creer(TGenreCibleImport g, const std::vector<std::string>& v) override {
      if (v.front() == "Refusée") return 0;
      return base_.Creer(g, v);
    }
    std::string DernierRefus() const override { return "Salle refusée par l'ordre"; }
    ICiblesImport& base_;
  } refus(*cibles);
  TImportEnColonnesSalle import(&refus);
  ASSERT_EQ(Importer(import, {"NOM"}, "Refusée\r\nAcceptée\r\n"), 1u);
  EXPECT_NE(Refus[0].find("Salle refusée par l'ordre"), std::string::npos);
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Acceptée"));
}

TEST_F(ImportsRessources, TitresEtChampsDesGenres) {
  TImportEnColonnesProfesseur professeurs(cibles.get());
  std::string titre;
  professeurs.Titre(titre);
  EXPECT_EQ(titre, TexteTraduit("FicImporEnseignants"));
  // The discipline's set and the administrative fields with their menu.
  auto* code = professeurs.ChampParNom("DISC.DISCCODE");
  ASSERT_NE(code, nullptr);
  EXPECT_TRUE(code->Obligatoire);
  auto* recrutement = professeurs.ChampParNom("DISCRECRUT.DISCRECRUTCODE");
  ASSERT_NE(recrutement, nullptr);
  EXPECT_EQ(recrutement->Libelle, TexteTraduit("WinImportationEnColonnesDataDisciplineCode") + " " +
                                      TexteTraduit("WinImportationEnColonnesDataRecrutement"));
  std::vector<std::string> infos;
  professeurs.ChampParNom("GRADE")->AjouterInfos(infos);
  EXPECT_EQ(infos, std::vector<std::string>{TexteTraduit("WinImportationEnColonnesDataMenuVS")});
  // Without the levels switch, no level field; with it, the class import has one.
  TImportEnColonnesClasse classes(cibles.get());
  EXPECT_EQ(classes.ChampParNom("NIVEAU"), nullptr);
  TypeValeurProp separateur;
  ASSERT_TRUE(classes.Options->Trouver("SEPARATEURRESSOURCE", separateur));
  EXPECT_EQ(separateur.Chaine(), "+");
  cibles->DefinirAvecNiveaux(true);
  TImportEnColonnesMEF mef(cibles.get());
  EXPECT_NE(mef.ChampParNom("NIVEAU"), nullptr);
  EXPECT_NE(mef.ChampParNom("RELATIONMAFMEF.DISC.DISCCODE"), nullptr);
}

}  // namespace
}  // namespace brevanor
