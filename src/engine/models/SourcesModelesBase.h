#pragma once
// The coherence checker's sources over an open base: what the checker, its editors and its
// resolution lists read of the base (through the interpretations' reads) and the changes they
// make there. Every change goes through the product's orders or the timetable facade, so a
// base opened for consultation refuses it in the order path and a transaction rolled back
// undoes it: the teachers' and classes' array orders on their time constraints, the course
// record's order for a duration or a frequency, the facade for the breaks flag and the
// deletions, the class-subject relation's weight order, the settings order of the weight
// limits, the class-subject constraint orders. The checker gets both for a base number from
// CreerSourcesCoherenceBase.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/subjects/FenetrePoidsMatieres.h"
#include "engine/models/ModeleCoherenceVariable.h"
#include "engine/models/ModeleListesResolution.h"
#include "engine/models/ModeleVerificationCoherence.h"
#include "engine/verifier/SourceInterpretationBase.h"

namespace brevanor {

class TContexteApplication;

// The start of a place of the base's grid as the classes' services write it ("8h30"); the
// place after the day's last one is the end of that one; nothing without those services.
std::string TexteHeurePlaceBase(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t place);
// The base's placement rules manage the transitions between sites.
bool SitesGeresBase(TContexteApplication& contexte, std::int32_t numeroBase);

class TSourceCoherenceBase : public ISourceVerificationCoherence, public ISourceCoherenceVariable {
 public:
  TSourceCoherenceBase(TContexteApplication& contexte, std::int32_t numeroBase);

  // The interpretations' reads and marks.
  TContraintesHoraires ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) override;
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override;
  std::string CodeMatiere(std::uint32_t matiere) override;
  std::string TexteNombreDePas(double pas) override;
  bool InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                  TInfosCoursInterpretation& infos) override;
  void EffacerExtraction(std::uint8_t genre) override;
  void MarquerExtraction(std::uint8_t genre, std::uint32_t numero) override;
  void EffacerExtractionMatieres() override;
  void MarquerExtractionMatiere(std::uint32_t matiere) override;

  // The checker.
  std::uint8_t EtatCours(std::uint32_t cours) override;

  // The editors.
  std::string TexteHeurePlace(std::uint32_t place) override;
  std::string TexteDuree(std::uint32_t pas) override;
  bool AvecInterClasse() override;
  bool CoursExiste(std::uint32_t cours) override;
  std::uint32_t CoursPrincipal(std::uint32_t cours) override;
  // From 1 (a father: the span of its children) to the steps of a day (a child: what its
  // father leaves after its place); a placed course may only be shortened.
  TDureesCoursCoherence DureesCours(std::uint32_t cours) override;
  void ModifierContrainte(std::uint8_t genre, std::uint32_t numero, TChampContrainteHoraire champ,
                          std::int32_t valeur) override;
  // A duration outside the course's limits changes nothing.
  std::uint32_t ModifierDureeCours(std::uint32_t coursPrincipal, std::uint32_t duree) override;
  void ModifierRecreationsCours(std::uint32_t cours, bool respecter) override;

  TSourceInterpretationBase& Lectures() { return LecturesBase; }

 private:
  TSourceInterpretationBase LecturesBase;
};

class TSourceListesResolutionBase : public ISourceListesResolution {
 public:
  explicit TSourceListesResolutionBase(TSourceCoherenceBase& coherence);

  bool CoursExiste(std::uint32_t cours) override { return Coherence.CoursExiste(cours); }
  bool EstFils(std::uint32_t cours) override;
  std::uint8_t EtatCours(std::uint32_t cours) override { return Coherence.EtatCours(cours); }
  TTextesCoursResolution TextesCours(std::uint32_t cours) override;
  TDureesCoursCoherence DureesCours(std::uint32_t cours) override { return Coherence.DureesCours(cours); }
  std::string TexteDuree(std::uint32_t pas) override { return Coherence.TexteDuree(pas); }
  void ModifierDureeCours(std::uint32_t cours, std::uint32_t duree) override {
    (void)Coherence.ModifierDureeCours(cours, duree);
  }
  // The frequency shown (0 Q1, 1 Q2, 2 every week, 3 either fortnight) and the week choice.
  void FrequenceCours(std::uint32_t cours, std::uint8_t& frequence, std::uint8_t& drapeaux) override;
  // Only on a course off the grid that is not a father; the week choice of a fortnight
  // (1 week A, 2 week B, 3 either) goes with it.
  void ModifierFrequenceCours(std::uint32_t cours, std::uint8_t frequence, std::uint8_t drapeaux) override;
  void SupprimerCours(const std::vector<std::uint32_t>& cours) override;
  bool EnConsultation() override { return Poids.ModeConsultation(); }
  std::vector<TPoidsMatiereResolution> PoidsClasse(std::uint32_t classe) override;
  bool ModifierPoids(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) override;
  void RecalculerPoids() override;
  TLimitesPoidsResolution LimitesPoids() override;
  void ModifierLimitePoids(std::uint8_t limite, std::uint32_t valeur) override;
  bool LireContrainteMatiere(std::uint32_t enregistrement, std::uint32_t& matiereA, std::uint32_t& matiereB,
                             std::uint8_t& genre) override;
  std::string NomMatiere(std::uint32_t matiere) override { return Coherence.Lectures().NomMatiere(matiere); }
  std::string CodeMatiere(std::uint32_t matiere) override { return Coherence.CodeMatiere(matiere); }
  bool ContrainteExiste(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                        std::uint32_t& maximum) override;
  void CreerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                       std::uint32_t maximum) override;
  void SupprimerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre) override;
  void ModifierMaximumContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                                 std::uint32_t maximum) override;

 private:
  TSourceCoherenceBase& Coherence;
  TDonneesFenetrePoidsBase Poids;
};

// Both sources of a base number, the lists reading through the checker's.
struct TSourcesCoherenceBase {
  TSourcesCoherenceBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Coherence(contexte, numeroBase), Listes(Coherence) {}
  TSourceCoherenceBase Coherence;
  TSourceListesResolutionBase Listes;
};
std::unique_ptr<TSourcesCoherenceBase> CreerSourcesCoherenceBase(TContexteApplication& contexte,
                                                                std::int32_t numeroBase);

}  // namespace brevanor
