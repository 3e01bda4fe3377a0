#pragma once
// The check of a class against the subject constraints of classes (subjects not in the same
// half-day, not on the same day, not on two consecutive days, maximum hours of a subject in
// a half-day or a day): the class gathers the courses whose subjects carry such constraints
// and is checked in phases that bring into play one subject, one teacher, one pair or one
// group of subjects at a time, so that a failure names the subjects, constraints and
// teachers concerned. A failure counts only when the class passes without the constraints.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/verifier/OccupationMatiere.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TVClasseMatiere;
class TVCoursMatiere;

// A subject constraint of the class (kind 8 of the verifier). Kinds 0 same half-day, 1 same
// day, 2 two days, 4 maximum in a half-day, 5 maximum in a day; the value is the maximum
// for 4 and 5, -1 otherwise.
class TVContrainteMatiere : public TVElementDeVerificateur {
 public:
  TVContrainteMatiere(TVerificateur* verificateur, std::uint32_t numero, std::uint32_t premiere,
                      std::uint32_t seconde, std::uint8_t genre, std::uint32_t valeur);

  std::uint32_t Numero() const { return NumeroC; }
  std::uint32_t Matiere(std::int32_t i) const { return i == 1 ? Seconde : Premiere; }
  std::uint8_t GenreContrainte() const { return Genre; }
  std::uint32_t Valeur() const { return ValeurC; }
  bool MemeMatiere() const { return Premiere == Seconde; }
  bool DeuxJours() const { return Genre == 2; }
  // Whether the kind is one this check loads (0, 1, 2, 4, 5).
  static bool GenreCharge(std::uint32_t genre) { return genre <= 5 && genre != 3; }
  // The values the subject occupations of the zones read.
  TContrainteMatiereZones PourZones() const { return {Premiere, Seconde, Genre, ValeurC}; }

 private:
  std::uint32_t NumeroC;
  std::uint32_t Premiere, Seconde;
  std::uint8_t Genre;
  std::uint32_t ValeurC;
};

// The courses of one subject group that share a father course (not owned), by frequency
// (0 week A, 1 week B, 2 every week, 3 either fortnight), and what a placement selects of
// them. Their plain hours are never counted above the father's duration.
class TVListeCoursMatiereMemePere {
 public:
  explicit TVListeCoursMatiereMemePere(std::uint32_t dureePere) : DureePere(dureePere) {}

  std::int32_t Nombre() const { return static_cast<std::int32_t>(CoursL.size()); }
  TVCoursMatiere* Element(std::int32_t i) const { return CoursL[static_cast<std::size_t>(i)]; }
  std::uint32_t Plafond() const { return DureePere; }

  // To the list and its frequency list; an every-week course to the week-A and week-B lists too.
  void AjouterCoursMemePere(TVCoursMatiere* cours);
  void PreparerSelection(const std::set<const TVCoursMatiere*>* exclusions);
  // A given course joins the selection of the frequency unless excluded; with none, every
  // course of the frequency list not excluded does (either-fortnight ones to the lighter of
  // the week-A and week-B selections, week A on a tie).
  void Selectionner(std::int32_t frequence, TVCoursMatiere* cours);
  const std::vector<TVCoursMatiere*>& ListeFrequence(std::int32_t f) const { return Frequences[Borne(f)]; }
  const std::vector<TVCoursMatiere*>& Selection(std::int32_t f) const { return Selections[Borne(f)]; }
  std::uint32_t Borner(std::uint32_t valeur) const { return valeur < DureePere ? valeur : DureePere; }
  std::uint32_t DureeFrequence(std::int32_t f, bool pondere) const;
  std::uint32_t DureeFrequencePourMatiere(std::int32_t f, const TVClasseMatiere& classe, std::uint32_t matiere,
                                          bool pondere) const;
  std::uint32_t DureeSelection(std::int32_t f, bool pondere) const;
  std::uint32_t DureeSelectionPourMatiere(std::int32_t f, const TVClasseMatiere& classe, std::uint32_t matiere,
                                          bool pondere) const;
  std::int32_t NombreFrequence(std::int32_t f) const { return static_cast<std::int32_t>(ListeFrequence(f).size()); }
  bool ContientFrequence(std::int32_t f, bool avecAlternative) const;
  bool ContientFrequenceSemaine(std::int32_t semaine, bool avecAlternative) const;

 private:
  static std::size_t Borne(std::int32_t f) { return f < 0 || f > 3 ? 3u : static_cast<std::size_t>(f); }
  bool Exclu(const TVCoursMatiere* c) const { return Exclusions != nullptr && Exclusions->count(c) != 0; }
  std::uint32_t Somme(const std::vector<TVCoursMatiere*>& liste, bool pondere, bool sansExclus,
                      const TVClasseMatiere* classe, std::uint32_t matiere) const;

  std::vector<TVCoursMatiere*> CoursL;
  std::vector<TVCoursMatiere*> Frequences[4];
  std::vector<TVCoursMatiere*> Selections[4];
  const std::set<const TVCoursMatiere*>* Exclusions = nullptr;  // not owned
  std::uint32_t DureePere;
};

// A course of the class whose subjects carry constraints.
class TVCoursMatiere : public TVCours {
 public:
  TVCoursMatiere(TVClasseMatiere* classe, const TCoursRessourceLu& lu, const std::vector<std::uint32_t>& matieres);
  ~TVCoursMatiere() override;

  TVClasseMatiere* Classe() const;
  std::uint32_t Pere() const { return PereC; }
  std::uint32_t DureePere() const { return DureePereC; }
  const TTableauIndices& Professeurs() const { return *ProfesseursC; }
  const TTableauIndices& Matieres() const { return *MatieresC; }
  bool DeuxJours() const { return DeuxJoursC; }

  bool PartageProfesseur(const TTableauIndices& liste) const { return ProfesseursC->Intersecte(liste); }
  bool PartageMatiere(const TTableauIndices& liste) const { return MatieresC->Intersecte(liste); }
  bool SansProfesseur() const { return ProfesseursC->GetNombreElements() == 0; }
  bool Correspond(const TTableauIndices& professeurs, const TTableauIndices& matieres) const;
  bool EnseigneMatiere(std::uint32_t matiere, const TTableauIndices& professeurs) const;
  void AjouterProfesseursDesMatieres(TTableauIndices& professeurs, const TTableauIndices& matieres) const;
  void AjouterMatieresDesProfesseurs(TTableauIndices& matieres, const TTableauIndices& professeurs) const;
  // 1-based cursor over its subjects.
  bool MatiereSuivante(std::int32_t& curseur, std::uint32_t& matiere) const;
  TVListeCoursMatiereMemePere* ListeMemePere(std::int32_t indice) const override;
  std::int32_t NombreMemePere(std::int32_t indice) const;
  std::int32_t Comparer(const TVListe& liste, const TVElementDe* autre, const TVParamTri* parametres,
                        std::uint32_t drapeaux) const override;

  // The cached count of constraints (0: to compute).
  mutable std::uint32_t NombreContraintes = 0;

 private:
  std::uint32_t PereC;
  std::uint32_t DureePereC;
  TPossede<TTableauIndices> ProfesseursC, MatieresC;
  std::multimap<std::uint32_t, std::uint32_t> MatieresDesProfesseurs, ProfesseursDesMatieres;
  bool DeuxJoursC = false;
};

// A teacher of the class's subjects, checked with it (owned by the verifier).
class TVProfesseurDeClasseMatiere : public TVProfesseur {
 public:
  TVProfesseurDeClasseMatiere(TVerificateur* verificateur, std::uint32_t numero, TVClasseMatiere* classe);
  TVClasseMatiere* ClasseLiee() const { return ClasseP; }

 private:
  TVClasseMatiere* ClasseP;  // not owned
};

class TVClasseMatiere : public TVClasse {
 public:
  // Phases and teacher modes.
  static constexpr std::uint8_t PhasePreparee = 0, PhaseMatiere = 1, PhaseGroupe = 2, PhaseProfesseur = 3,
                                PhaseAffinage = 4;
  static constexpr std::uint8_t SansProfesseurs = 0, ProfesseursEnsemble = 1, UnProfesseur = 2;
  using TPaires = std::map<std::uint32_t, std::set<std::uint32_t>>;

  TVClasseMatiere(TVerificateur* verificateur, std::uint32_t numero);
  ~TVClasseMatiere() override;

  std::uint8_t Phase() const { return PhaseC; }
  std::uint8_t ModeProfesseur() const { return ModeC; }
  void FixerPhase(std::uint8_t phase, std::uint8_t mode) {
    PhaseC = phase;
    ModeC = mode;
  }
  TTableauIndices& MatieresEnJeu() { return *MatieresJeu; }
  TTableauIndices& ContraintesEnJeu() { return *ContraintesJeu; }
  TTableauIndices& ProfesseursEnJeu() { return *ProfesseursJeu; }
  const TTableauIndices& ProfesseursEnJeu() const { return *ProfesseursJeu; }
  bool DeuxJoursEnJeu() const { return DeuxJoursC; }
  bool CoursSousContraintes() const { return CoursR.Nombre() > 0; }
  // Whether some courses of the current lists share a father course.
  bool AGroupesMemePere() const { return !MemePere[0].empty() || !MemePere[1].empty(); }
  // The constraints filed under a first subject, by second subject.
  const std::multimap<std::uint32_t, TVContrainteMatiere*>* ContraintesDeMatiere(std::uint32_t matiere) const;
  std::vector<std::uint32_t> MatieresContraintes() const;

  std::int32_t ChargerContraintes(std::uint32_t matiere, TTableauIndices& chargees);
  // Files a constraint unless one of the same subjects and kind already is; false then.
  bool RangerContrainte(TVContrainteMatiere* contrainte);
  void CollecterContraintes(const TTableauIndices& matieres, TTableauIndices& contraintes, bool etendre,
                            bool& deuxJours) const;
  void AjouterContraintesPaire(std::uint32_t matiere1, std::uint32_t matiere2, TPaires* paires,
                               TTableauIndices& contraintes) const;
  void PreparerPhase();
  std::int32_t RepartirCoursParMatiere(TVCoursMatiere& cours, const TTableauIndices& professeurs);
  void PreparerContraintesEnJeu();
  std::int32_t ContraintesDuCours(const TVCoursMatiere& cours, std::vector<const TVContrainteMatiere*>& liste) const;
  std::int32_t NombreCoursMatiere(std::uint32_t matiere) const;
  std::uint32_t NombreContraintesCours(const TVCoursMatiere& cours) const;
  bool MatiereSuivanteEnJeu(const TVCoursMatiere& cours, std::int32_t& curseur, std::uint32_t& matiere) const;
  bool VerifierParMatiere(std::uint8_t mode, std::unique_ptr<TPaires>& paires);
  bool VerifierGroupesDeMatieres(std::uint8_t mode, const TPaires& paires);
  void RetrouverProfesseurFautif(TVTypeDomaine& type);
  void RetrouverMatiereFautive(TVTypeDomaine& type);
  TVListeCoursMatiereMemePere* ListePere(std::uint32_t pere, std::int32_t indice) const;
  // The constraints of a subject that are in play (after PreparerContraintesEnJeu).
  const std::vector<const TVContrainteMatiere*>* ContraintesEnJeuDeMatiere(std::uint32_t matiere) const;

  // TVRessource.
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;
  void CollecterCours(const TypeDomaineHebdomadaire& semaines) override;
  bool AjouterCours(const TCoursRessourceLu& lu) override;
  bool CoursConcerne(const TVCoursZonal& cours) const override;
  void PreparerListeCours(TVListe& liste) override;
  void AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) override;
  void RegrouperCoursMemePere(TVListe& simple, TVListe& ponderee) override;
  void Vider() override;
  bool Preparer() override;
  bool Verifier() override;
  void RemplirEchec(TVEchec& echec) override;

 private:
  // Checks every week type in the current phase; false when one fails and the class passes
  // it without its subject constraints.
  bool VerifierTypesPhase();
  bool VerifierTypePhase(TVTypeDomaine& type);
  TVProfesseurDeClasseMatiere* ProfesseurCourant() const;

  std::map<std::uint32_t, std::multimap<std::uint32_t, TVContrainteMatiere*>> ParMatiere;  // constraints not owned
  std::uint8_t PhaseC = PhasePreparee;
  std::uint8_t ModeC = UnProfesseur;
  TPossede<TTableauIndices> MatieresJeu, ContraintesJeu, ProfesseursJeu;
  bool DeuxJoursC = false;
  std::map<std::uint32_t, std::vector<const TVContrainteMatiere*>> EnJeuParMatiere;
  std::map<std::uint32_t, std::vector<TVCoursMatiere*>> CoursParMatiere;
  std::map<std::uint32_t, std::unique_ptr<TVListeCoursMatiereMemePere>> MemePere[2];
  // While gathering: subjects already loaded and their constraint counts, loaded
  // constraints, subject teachers.
  std::map<std::uint32_t, std::int32_t> MatieresChargees;
  TPossede<TTableauIndices> ContraintesChargees, ProfesseursMatieres;
};

}  // namespace brevanor
