#pragma once
// A small school for the complex course choosers, built through the product's orders: three
// classes (each with its hand-made halves), a group of two of them, and a father course with
// the class outside the group, the group, a teacher and three rooms, cut into two sessions
// every week (the father holding what they hold). The direct class has two generated
// partitions: "Groupes" (G1 in the first session) and "Langues" (L2 in the second, L1 taken by
// another course). A class of the group has a generated partition of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

class EcoleCoursComplexe {
 public:
  using TDH = TypeDomaineHebdomadaire;

  // False with the failed step in Erreur.
  bool Construire(const std::string& nom) {
    Dossier.Chemin = std::filesystem::path(::testing::TempDir()) /
                     ("brevanor-choixcomplexe-" + std::to_string(::getpid()) + "-" + nom);
    std::filesystem::create_directories(Dossier.Chemin);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.Chemin / "ecole.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(2, 2, 4, 3, 4);
    d.Groupes = 1;
    if (!essai::ConstruireEcoleParOrdres(base, d, ecole)) return echec(ecole.Erreur);
    std::string erreur;
    if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) return echec(erreur);
    edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    if (edt == nullptr) return echec("no facade");
    Groupe = ecole.Groupes.at(0);
    for (const auto& [genre, c] : TAccesGroupes::ComposantesDeGroupe(base, Groupe))
      if (genre == GenreClasse && ClasseGroupe == 0) ClasseGroupe = c;
    for (const std::uint32_t c : ecole.Classes)
      if (TAccesGroupes::GroupesDeComposante(base, GenreClasse, c).empty() && Classe == 0) Classe = c;
    if (Classe == 0 || ClasseGroupe == 0) return echec("classes");
    Groupes = Partition("Groupes", Classe, {"G1", "G2"});
    Langues = Partition("Langues", Classe, {"L1", "L2"});
    AutreDuGroupe = Partition("Options", ClasseGroupe, {"O1", "O2"});
    for (const std::uint32_t p : TPartition::PartitionsDeClasse(base, Classe))
      if (p != Groupes && p != Langues) Demi = p;
    if (Groupes == 0 || Langues == 0 || AutreDuGroupe == 0 || Demi == 0) return echec("partitions");
    G = TPartition::PartiesDePartition(base, Groupes);
    L = TPartition::PartiesDePartition(base, Langues);

    const std::uint32_t prof[] = {ecole.Professeurs.at(0)};
    Pere = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 2, ecole.Matieres.at(0), 0,
                              GenreProfesseur, prof);
    if (Pere == 0) return echec("father");
    if (!Ajouter(Pere, GenreClasse, {Classe}) || !Ajouter(Pere, GenreGroupe, {Groupe}) ||
        !Ajouter(Pere, GenreSalle, {ecole.Salles[0], ecole.Salles[1], ecole.Salles[2]}))
      return echec("father's resources");
    for (int i = 0; i < 2; ++i) {
      const std::uint32_t s = CreerCoursFils(*edt, Pere, PS_SemaineAB, 0, 0);
      if (s == 0) return echec("session");
      Seances.push_back(s);
      if (!Ajouter(s, GenreProfesseur, {ecole.Professeurs.at(1 + i)}) || !Ajouter(s, GenrePartieDeClasse, {i == 0 ? G.at(0) : L.at(1)}))
        return echec("session's resources");
    }
    if (!Ajouter(Seances[0], GenreSalle, {ecole.Salles[0]}) || !Ajouter(Seances[1], GenreSalle, {ecole.Salles[2]}))
      return echec("session's rooms");
    // Another course takes L1.
    Autre = ecole.Cours.at(0);
    if (!Ajouter(Autre, GenrePartieDeClasse, {L.at(0)})) return echec("other course");
    Dialogues.Base = base;
    InitialiserTypeFicheCours(Dialogues, Fiche);
    AjouterCoursFicheCours(Dialogues, Pere, false, Fiche, TDH::AnneeEntiere());
    return true;
  }
  void Liberer() { LibererMoteurBase(contexte, 0); }

  bool Ajouter(std::uint32_t cours, std::uint8_t genre, std::vector<std::uint32_t> ressources) {
    const std::uint32_t cible[] = {cours};
    return !essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(*edt, cible, genre, {}, ressources, TDH::AnneeEntiere()));
  }
  bool A(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    return TRelationCoursRessource::Existe(base, cours, genre, ressource);
  }
  // The class-part entries of the record, in order.
  std::vector<std::uint32_t> PartiesFiche() const {
    std::vector<std::uint32_t> r;
    for (const TypeElementFicheCours& e : Fiche.Elements)
      if (e.Liste == ListeFichePartiesDeClasse && e.Numero != 0) r.push_back(e.Numero);
    return r;
  }

  struct TDossier {
    std::filesystem::path Chemin;
    ~TDossier() {
      std::error_code ignore;
      if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ignore);
    }
  } Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEmploiDuTemps* edt = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteDialoguesCours Dialogues;
  TypeFicheCours Fiche;
  std::uint32_t Classe = 0, ClasseGroupe = 0, Groupe = 0, Pere = 0, Autre = 0;
  std::uint32_t Groupes = 0, Langues = 0, AutreDuGroupe = 0, Demi = 0;
  std::vector<std::uint32_t> G, L, Seances;
  std::string Erreur;

 private:
  bool echec(const std::string& e) {
    Erreur = e;
    return false;
  }
  // A partition split in two (generated kind 2) with its two parts, through the orders.
  std::uint32_t Partition(const char* nom, std::uint32_t classe, std::array<const char*, 2> parties) {
    TypePartition p;
    essai::detail::ecoleOrdresZero(p);
    TPartition::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 12, nom);
    p.Classe = classe;
    p.GenerationAutomatique = GenerationPartitionDedoublement;
    const std::uint32_t partition =
        essai::detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
    if (partition == 0) return 0;
    for (std::uint32_t i = 0; i < 2; ++i) {
      TypePartieDeClasse m;
      essai::detail::ecoleOrdresZero(m);
      TAccesPartiesDeClasse::InitialiserArticle(m);
      EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, parties[i]);
      m.Classe = classe;
      m.Partition = partition;
      m.GenerationAutomatique = GenerationPartitionDedoublement;
      m.ValeurGeneration = i + 1;
      if (essai::detail::ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, ecole) == 0)
        return 0;
    }
    return partition;
  }
};

}  // namespace brevanor
