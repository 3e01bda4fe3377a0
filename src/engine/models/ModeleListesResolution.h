#pragma once
// The three lists of the coherence checker's resolution panel: the failure's courses (duration
// and frequency changed in place, deletion of a selection), the pedagogical weights of the
// class's subjects with the base's weight limits, and the class's subject constraints between
// two subjects. Cells, editability, the changes they route to the base, and where the course
// list goes (docked, or behind a button that opens it in a window of its own).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/ModeleCoherenceVariable.h"

namespace brevanor {

// The texts of a course as its list row shows them.
struct TTextesCoursResolution {
  std::string Duree, Frequence, Matiere, Professeurs, Classes, Salles;
  bool SemainesDifferentes = false;  // the weeks differ from the frequency's plain weeks
};

struct TPoidsMatiereResolution {
  std::uint32_t Matiere = 0;
  std::string Nom;
  std::uint32_t Poids = 0;
  std::uint32_t NombreCours = 0;
};

// The base's weight scale and limits (0: none).
struct TLimitesPoidsResolution {
  std::uint32_t Echelle = 0, Jour = 0, Matin = 0, ApresMidi = 0;
};

class ISourceListesResolution {
 public:
  virtual ~ISourceListesResolution() = default;
  // Courses.
  virtual bool CoursExiste(std::uint32_t cours) = 0;
  virtual bool EstFils(std::uint32_t cours) = 0;
  virtual std::uint8_t EtatCours(std::uint32_t cours) = 0;
  virtual TTextesCoursResolution TextesCours(std::uint32_t cours) = 0;
  virtual TDureesCoursCoherence DureesCours(std::uint32_t cours) = 0;
  virtual std::string TexteDuree(std::uint32_t pas) = 0;
  // Through the course sheet, with its checks and confirmations.
  virtual void ModifierDureeCours(std::uint32_t cours, std::uint32_t duree) = 0;
  virtual void FrequenceCours(std::uint32_t cours, std::uint8_t& frequence, std::uint8_t& drapeaux) = 0;
  virtual void ModifierFrequenceCours(std::uint32_t cours, std::uint8_t frequence, std::uint8_t drapeaux) = 0;
  // Deletes the courses (locked or closed ones are refused with their messages).
  virtual void SupprimerCours(const std::vector<std::uint32_t>& cours) = 0;
  virtual bool EnConsultation() = 0;
  // Weights.
  virtual std::vector<TPoidsMatiereResolution> PoidsClasse(std::uint32_t classe) = 0;
  // False when the class-subject relation does not exist.
  virtual bool ModifierPoids(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) = 0;
  virtual void RecalculerPoids() = 0;
  virtual TLimitesPoidsResolution LimitesPoids() = 0;
  // 0 day, 1 morning, 2 afternoon.
  virtual void ModifierLimitePoids(std::uint8_t limite, std::uint32_t valeur) = 0;
  // Subject constraints: a record's subjects and kind (false when it does not exist).
  virtual bool LireContrainteMatiere(std::uint32_t enregistrement, std::uint32_t& matiereA, std::uint32_t& matiereB,
                                     std::uint8_t& genre) = 0;
  virtual std::string NomMatiere(std::uint32_t matiere) = 0;
  virtual std::string CodeMatiere(std::uint32_t matiere) = 0;
  virtual bool ContrainteExiste(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                                std::uint32_t& maximum) = 0;
  virtual void CreerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                               std::uint32_t maximum) = 0;
  virtual void SupprimerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre) = 0;
  virtual void ModifierMaximumContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t genre,
                                         std::uint32_t maximum) = 0;
};

// A course cell: its stored text (with its markers), how it is painted and whether it edits.
struct TCelluleCoursResolution {
  std::string Texte;    // "$" centred, then "_" underlined
  std::string Affiche;  // without the markers (also the hint)
  bool Centre = false, Souligne = false, Editable = false;
};

// A box docked in the resolution scroll box: its top and height.
struct TBoiteDockee {
  std::int32_t Haut = 0, Hauteur = 0;
  bool GrilleIndisponibilites = false;
};

class TModeleListesResolution {
 public:
  // The course list's columns, and the subject-constraint list's constraint columns by kind.
  enum TColonneCours : std::int32_t { ColDuree, ColFrequence, ColMatiere, ColProfesseurs, ColClasses, ColSalles };
  static constexpr std::uint8_t GenresContraintes[5] = {0, 1, 2, 4, 5};

  TModeleListesResolution(ISourceListesResolution& source, std::uint32_t placesParJour);

  // The lists' captions, column titles and headers, and the choosers' titles, by the name of
  // their text ("ListeCours", "ColonneDuree", ...).
  TLibellesModele Libelles;
  // Changes are offered: the base is not open for consultation.
  bool EditionPermise() { return !Source.EnConsultation(); }

  // --- Courses ---
  void DefinirCours(const std::vector<std::uint32_t>& cours) { ListeCours = cours; }
  const std::vector<std::uint32_t>& Cours() const { return ListeCours; }
  // Row r (from 0) of the course list.
  TCelluleCoursResolution Cellule(std::int32_t ligne, TColonneCours colonne);
  // The durations offered for a row, and the one selected.
  std::vector<std::string> DureesProposees(std::int32_t ligne, std::int32_t& index, std::uint32_t& premiere);
  void ChoisirDuree(std::int32_t ligne, std::uint32_t duree);
  // The frequencies offered for a row (every week, either fortnight, week A, week B) and the
  // course's among them; the choice of one of them (only for a course not placed).
  std::vector<std::string> FrequencesProposees(std::int32_t ligne, std::int32_t& index);
  bool ChoisirFrequenceProposee(std::int32_t ligne, std::int32_t index);
  // Only for a course not placed.
  bool ChoisirFrequence(std::int32_t ligne, std::uint8_t frequence, std::uint8_t drapeaux);
  bool SuppressionPossible(const std::vector<std::int32_t>& lignesSelectionnees);
  void SupprimerCoursSelectionnes(const std::vector<std::int32_t>& lignesSelectionnees);

  // Whether the course list is docked: more than 400 pixels left right of x.
  static bool ListeCoursDockee(std::int32_t largeurClient, std::int32_t x) { return largeurClient - x > 400; }
  // Otherwise: the boxes that reach below the button's room are made shorter.
  static void RaccourcirPourBouton(std::vector<TBoiteDockee>& boites, std::int32_t hauteurClient,
                                   std::int32_t hauteurBouton);
  // The height of the floating course list, between 200 and 450 pixels.
  static std::int32_t HauteurListeFlottante(std::int32_t hauteurLigne, std::int32_t epaisseurTrait,
                                            std::int32_t lignes);

  // --- Weights ---
  // The class: the resource when a class, else the secondary resource when a class, else none.
  void DefinirClasse(std::uint8_t genre, std::uint32_t numero, std::uint8_t genreSecondaire, std::uint32_t secondaire);
  std::uint32_t Classe() const { return ClassePoids; }
  // The class whose subject constraints are shown: the resource when a class, else none.
  std::uint32_t ClasseContraintesMatieres() const { return ClasseContraintes; }
  const std::vector<TPoidsMatiereResolution>& Poids() const { return LignesPoids; }
  void ChoisirPoids(std::int32_t ligne, std::uint32_t poids);
  // The weights a chooser offers: 0 to 10.
  static std::vector<std::string> PoidsProposes();
  std::vector<std::string> ListeLimitesDemiJournee, ListeLimitesJour;
  std::int32_t IndexLimiteJour = 0, IndexLimiteMatin = 0, IndexLimiteApresMidi = 0;
  void ChangerLimites(std::int32_t jour, std::int32_t matin, std::int32_t apresMidi);

  // --- Subject constraints ---
  void DefinirPaires(std::uint32_t classe, const std::vector<std::uint32_t>& enregistrements);
  // First subject in the high 32 bits, second in the low ones; sorted, each once.
  const std::vector<std::uint64_t>& Paires() const { return PairesMatieres; }
  std::string NomMatiereCellule(std::int32_t ligne, std::int32_t colonne);  // colonne 0 or 1
  std::string BulleMatiere(std::int32_t ligne, std::int32_t colonne);
  bool Croix(std::int32_t ligne, std::uint8_t genre);          // kinds 0, 1, 2
  std::string TexteMaximum(std::int32_t ligne, std::uint8_t genre);  // kinds 4, 5
  void BasculerIncompatibilite(std::int32_t ligne, std::uint8_t genre);
  // The maxima chooser: "-" then 1 to P - 1 steps, with the current value.
  std::vector<std::string> MaximaProposes() const;
  std::uint32_t MaximumCourant(std::int32_t ligne, std::uint8_t genre);
  void ChoisirMaximum(std::int32_t ligne, std::uint8_t genre, std::uint32_t valeur);

 private:
  void RelirePoids();
  bool PaireDe(std::int32_t ligne, std::uint32_t& a, std::uint32_t& b) const;

  ISourceListesResolution& Source;
  std::uint32_t PlacesParJour;
  std::vector<std::uint32_t> ListeCours;
  std::uint32_t ClassePoids = 0, ClasseContraintes = 0;
  std::vector<TPoidsMatiereResolution> LignesPoids;
  std::vector<std::uint64_t> PairesMatieres;
};

}  // namespace brevanor
