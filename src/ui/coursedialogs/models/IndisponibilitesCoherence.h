#pragma once
// The coherence checker's unavailability window, Qt-free: the context it keeps (kind and
// fortnight being painted, the variable's courses), the selector of what the grid shows, the
// colours of a cell's half from its flags, and the painting of a rectangle with the mouse on
// the working arrays (a simple week of a resource, or the course place map).
#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TContexteDialoguesCours;
class TModeleCoherenceVariable;

// Implemented by the variable window; the operations keep this order.
class IContexteIndisponibilites {
 public:
  virtual ~IContexteIndisponibilites() = default;
  virtual std::uint8_t GetTypeIndisponibilite() = 0;  // 2 hard, 1 optional
  virtual void SetTypeIndisponibilite(std::uint8_t type) = 0;
  virtual std::uint8_t GetQuinzaine() = 0;  // 0 Q1, 1 Q2, 2 every week (H)
  virtual void SetQuinzaine(std::uint8_t quinzaine) = 0;
  virtual std::uint8_t GetGenreVariable() = 0;  // 1 courses, 2 resources, 3 both
  // From position -1, the next existing course and its position; false at the end.
  virtual bool CoursSuivant(std::int32_t& position, std::uint32_t& cours) = 0;
  virtual std::uint32_t NombreCours() = 0;
};

// The context the variable window gives: the kind, the fortnight and the courses kept by the
// variable's model, the variable's genre its failure mode (1 courses, 2 resources, 3 both).
class TContexteIndisponibilitesVariable : public IContexteIndisponibilites {
 public:
  explicit TContexteIndisponibilitesVariable(TModeleCoherenceVariable& modele) : Modele(modele) {}
  std::uint8_t GetTypeIndisponibilite() override;
  void SetTypeIndisponibilite(std::uint8_t type) override;
  std::uint8_t GetQuinzaine() override;
  void SetQuinzaine(std::uint8_t quinzaine) override;
  std::uint8_t GetGenreVariable() override;
  bool CoursSuivant(std::int32_t& position, std::uint32_t& cours) override;
  std::uint32_t NombreCours() override;

 private:
  TModeleCoherenceVariable& Modele;
};

enum : std::uint8_t { QuinzaineQ1 = 0, QuinzaineQ2 = 1, QuinzaineH = 2 };
enum : std::uint8_t { IndispoOptionnelle = 1, IndispoDure = 2 };

// What the grid shows.
enum class TAffichageIndispo : std::uint8_t { Ressource, Cours, Combinaison, Rien };

// The selector: its controls by the course and the pairs, and what is shown.
struct TPaireSelectionneur {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};
class TSelectionneurIndisponibilites {
 public:
  enum class TControles : std::uint8_t { Titre, DeuxCases, Combo };
  TSelectionneurIndisponibilites(bool avecCours, std::vector<TPaireSelectionneur> paires, bool ressourcesRetirees);

  TControles Controles() const { return Sorte; }
  // The title label is shown (and the panel visible) only when resources were dropped.
  bool TitreVisible() const { return Sorte != TControles::Titre || Retirees; }
  bool AvecCours() const { return Cours; }
  const std::vector<TPaireSelectionneur>& Paires() const { return ListePaires; }
  // The two boxes' states.
  bool Case(int i) const { return Cases[i]; }
  // A click on box i (0 or 1): the box changes, then the rule of the two boxes.
  void CliquerCase(int i);
  // The combo's item (0: the courses or the combination; k: the k-th pair).
  std::size_t Item() const { return ItemChoisi; }
  void ChoisirItem(std::size_t item) { if (item <= ListePaires.size()) ItemChoisi = item; }

  TAffichageIndispo Affichage() const;
  // The resource shown when Affichage is Ressource.
  TPaireSelectionneur Ressource() const;

 private:
  bool Cours, Retirees;
  std::vector<TPaireSelectionneur> ListePaires;
  TControles Sorte = TControles::Titre;
  bool Cases[2] = {false, false};
  std::size_t ItemChoisi = 0;
};

// The flags of a cell (bits 24 to 30).
inline constexpr std::uint32_t BitIndispo(int n) { return 1u << n; }

// The colours a half is painted with: a background and up to two hatching colours (0 none);
// the colours are numbers of this palette.
struct TPaletteIndisponibilites {
  std::uint32_t Grille = 0, Rouge = 0, Orange = 0, Vert = 0, Brun = 0, Jaune = 0, Blanc = 0xFFFFFF;
};
struct TPeintureDemiCellule {
  std::uint32_t Fond = 0;
  // The hatchings drawn over the background, in order (none, one or two colours).
  std::vector<std::uint32_t> Hachures;
  bool operator==(const TPeintureDemiCellule&) const = default;
};
TPeintureDemiCellule PeintureDemiCellule(std::uint32_t drapeaux, bool modeCours, const TPaletteIndisponibilites& p);

// The bit the mouse paints: for a resource 30 (hard) or 29 (optional), for the courses 30 or 25.
std::uint32_t BitPeint(bool modeCours, std::uint8_t type);

// The fortnight buttons are shown only when each fortnight's weeks differ from every week's.
bool QuinzainesVisibles(const std::vector<bool>& semainesQ1, const std::vector<bool>& semainesQ2,
                        const std::vector<bool>& semainesH);

// The rectangle written at mouse up: columns (days) and rows (steps), and whether it sets.
struct TRectanglePeint {
  std::uint32_t Jour1 = 0, Jour2 = 0, Pas1 = 0, Pas2 = 0;
  bool Poser = true;
  bool operator==(const TRectanglePeint&) const = default;
};

// The painting with the mouse on the two working arrays (one cell per place, place =
// day x steps per day + step).
class TPeintureIndisponibilites {
 public:
  TPeintureIndisponibilites(std::uint32_t pasParJour, std::vector<std::uint32_t>& q1, std::vector<std::uint32_t>& q2)
      : PasParJour(pasParJour), Q1(q1), Q2(q2) {}
  bool EnCours() const { return Peint; }
  // Left button down on (jour, pas) with the bit and fortnight painted.
  void Appuyer(std::uint32_t jour, std::uint32_t pas, std::uint32_t bit, std::uint8_t quinzaine);
  void Deplacer(std::uint32_t jour, std::uint32_t pas);
  // Mouse up: the rectangle to write, none when the mouse moved and came back to its start.
  std::optional<TRectanglePeint> Relacher();

 private:
  void Appliquer(std::uint32_t jour, std::uint32_t pas);
  std::uint32_t PasParJour;
  std::vector<std::uint32_t>& Q1;
  std::vector<std::uint32_t>& Q2;
  std::vector<std::uint32_t> CopieQ1, CopieQ2;
  std::uint32_t Bit = 0;
  std::uint8_t Quinzaine = QuinzaineH;
  std::uint32_t JourDebut = 0, PasDebut = 0, JourDernier = 0, PasDernier = 0;
  bool Peint = false, Bouge = false, PremierMouvement = false, Poser = true;
};

// What the window shows and writes, read from the base: the variable's weeks, its first
// course (slot 1), the resources by genre (0 teachers, 2 classes, 4 rooms) with those without
// any hard or optional unavailability on the weeks dropped, the selector over them, and the
// working arrays of what the selector shows.
class TDonneesIndisponibilites {
 public:
  // One element (a resource genre, or 1 for a course whose resources on the weeks are taken)
  // and a list of resources of one genre.
  TDonneesIndisponibilites(TContexteDialoguesCours& dialogues, IContexteIndisponibilites& contexte,
                           const TypeDomaineHebdomadaire& semaines, std::uint8_t genre, std::uint32_t element,
                           std::uint8_t genreListe = 0, const std::vector<std::uint32_t>& liste = {});
  // Two resources.
  TDonneesIndisponibilites(TContexteDialoguesCours& dialogues, IContexteIndisponibilites& contexte,
                           const TypeDomaineHebdomadaire& semaines, std::uint8_t genre1, std::uint32_t ressource1,
                           std::uint8_t genre2, std::uint32_t ressource2, bool deuxRessources);

  TSelectionneurIndisponibilites& Selectionneur() { return *Choix; }
  const std::set<std::uint32_t>& Ressources(std::uint8_t genre) const { return Ensembles[genre]; }
  std::uint32_t Cours() const { return PremierCours; }
  bool RessourcesRetirees() const { return Retirees; }
  std::uint32_t Jours() const { return NombreJours; }
  std::uint32_t PasParJour() const { return Pas; }
  TNetBase* Base() const;
  // H, Q1 and Q2 are offered: each fortnight's weeks (within the variable's) differ from every week's.
  bool AvecQuinzaines() const;

  // Rebuilds the working arrays for what the selector shows.
  void Actualiser();
  TAffichageIndispo Affichage() const { return Montre; }
  bool ModeCours() const { return Montre == TAffichageIndispo::Cours; }
  // The mouse paints one resource or the courses (not the combination), unless read-only.
  bool Peinture() const {
    return !LectureSeule && (Montre == TAffichageIndispo::Ressource || Montre == TAffichageIndispo::Cours);
  }
  // The working arrays (first and second fortnight), one cell per place.
  std::vector<std::uint32_t> Q1, Q2;

  // Writes the rectangle painted with the context's kind and fortnight, then reloads the
  // arrays; false when nothing was written (read-only, nothing painted, or refused).
  bool Ecrire(const TRectanglePeint& rectangle);

  bool LectureSeule = false;

 private:
  void Preparer();
  // The weeks a fortnight paints: H every week of the grid, Q1 and Q2 their own.
  TypeDomaineHebdomadaire SemainesQuinzaine(std::uint8_t quinzaine) const;
  TContexteDialoguesCours& Dialogues;
  IContexteIndisponibilites& Contexte;
  TypeDomaineHebdomadaire Semaines;
  std::array<std::set<std::uint32_t>, 5> Ensembles;
  std::uint32_t PremierCours = 0;
  bool Retirees = false;
  std::uint32_t NombreJours = 0, Pas = 0;
  std::unique_ptr<TSelectionneurIndisponibilites> Choix;
  TAffichageIndispo Montre = TAffichageIndispo::Rien;
};

}  // namespace brevanor
