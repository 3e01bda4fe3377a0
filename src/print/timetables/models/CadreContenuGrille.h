#pragma once
// The content frame of the grid print dialogs without a window: the availability marks and
// replacement priorities printed on the grid, and the tree that chooses what a course block
// shows, how names are written and in which order. The tree itself is the kit's option tree
// (its items' rules: at least one ticked, option buttons, a child usable only while its parent
// is ticked), reached through a small interface so that the frame is tested without a window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/models/ArbreOptions.h"

namespace brevanor {

class TOptionsImprimableGrilleZOK;
class TRenduCoursZOK;

// The tree a content frame fills and reads.
class IArbreContenuGrille {
 public:
  virtual ~IArbreContenuGrille() = default;
  virtual void Vider() = 0;
  virtual TNoeudOptions* AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                                      TOrdresNodeTreeControl* ordres, int tag, const std::string& texte,
                                      bool coche) = 0;
  // A node set by tag as its kind says (an option button only when ticked).
  virtual void Cocher(int tag, bool coche) = 0;
  // A node enabled or disabled by tag (its children following).
  virtual void Activer(int tag, bool actif) = 0;
  virtual const TArbreOptions& Noeuds() const = 0;
};

// A plain item tree, for the frame without a window.
class TArbreContenuGrille : public IArbreContenuGrille {
 public:
  void Vider() override { Arbre.Vider(); }
  TNoeudOptions* AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                              TOrdresNodeTreeControl* ordres, int tag, const std::string& texte, bool coche) override {
    return Arbre.Ajouter(parent, genre, reductible, ordre, ordres, tag, texte, coche);
  }
  void Cocher(int tag, bool coche) override { (void)Arbre.SetCoche(tag, coche); }
  void Activer(int tag, bool actif) override { (void)Arbre.SetActif(tag, actif); }
  const TArbreOptions& Noeuds() const override { return Arbre; }
  TArbreOptions Arbre;
};

// The grids the frame is built for (bits of Drapeaux).
inline constexpr std::uint8_t ContenuAvecMemoires = 0x02, ContenuAffichageCours = 0x04, ContenuProfesseursGrille = 0x08,
                              ContenuClassesGrille = 0x10, ContenuSallesGrille = 0x20, ContenuElevesGrille = 0x40,
                              ContenuGroupesGrille = 0x80;
// The marks' boxes: one bit each of the grid rendering's "Disponibilites".
inline constexpr std::uint8_t MarqueOccupationGrille = 0x08;
inline constexpr int NombreTagsContenuGrille = 18;

class TCadreContenuGrille {
 public:
  // A remembered value of a tag: ticked, and ticked with every node above it ticked.
  using TMemoire = std::array<std::pair<bool, bool>, NombreTagsContenuGrille>;

  TOptionsImprimableGrilleZOK* OptionsGrille = nullptr;  // not owned
  TRenduCoursZOK* RenduCours = nullptr;                  // not owned
  IArbreContenuGrille* Arbre = nullptr;                  // not owned
  std::function<void()> SurChangement;
  std::array<std::string, NombreTagsContenuGrille> Libelles;  // by tag
  std::uint8_t Drapeaux = 0;
  std::array<TMemoire, 3> Memoires{};
  std::uint32_t NombreSites = 1;
  // The order the tree's top nodes are sorted by, a copy of the renderer's content order.
  TOrdresNodeTreeControl Ordres;

  // What the frame shows.
  bool OccupationVisible = false;
  std::string LibelleOccupation;
  bool LegendeActive = false;

  TCadreContenuGrille();
  void Initialiser(TOptionsImprimableGrilleZOK& options, TRenduCoursZOK& rendu, std::uint8_t drapeaux,
                   std::function<void()> surChangement);
  void SetOptions(TOptionsImprimableGrilleZOK& options);
  void SetRenduCours(TRenduCoursZOK& rendu) { RenduCours = &rendu; }
  void SetDrapeaux(std::uint8_t drapeaux) { Drapeaux = drapeaux; }
  void SetOccupationVisible(bool v) { OccupationVisible = v; }
  void SetLibelleOccupation(std::string texte) { LibelleOccupation = std::move(texte); }
  // The caption of a tag's node for these grids.
  std::string Libelle(int tag) const;

  // A mark's box (bits 0x01 to 0x40) and the priority legend.
  bool Marque(std::uint8_t bit) const;
  void CocherMarque(std::uint8_t bit, bool v);
  bool Legende() const;
  void CocherLegende(bool v);

  // Builds the tree on the renderer's values (the tree given, not owned).
  void RemplirArbre(IArbreContenuGrille& arbre);
  // The mouse released on the tree (surNoeud: on a node): the ticks go into the renderer.
  void RelacherArbre(bool surNoeud);
  // Every node's tick into the renderer; with effectifSeulement, only the nodes whose parents
  // are ticked count as ticked (a run's form), else what the user ticked.
  void AppliquerArbre(bool effectifSeulement);
  // One tag's value into the renderer; other tags are ignored.
  void AppliquerNoeud(int tag, bool valeur);
  // The renderer's value of a tag.
  bool ValeurRendu(int tag) const;

  // For hosts that switch between kinds of grids: 2 rooms, 1 classes, 0 the others.
  int IndiceMemoire() const;
  void MemoriserRendu();
  // quel: 0 ticked, 1 effective.
  void RestaurerMemoire(int indice, int quel);

 private:
  void Memoriser(int indice);
  bool PresentDansArbre(int tag) const;
};

// The run's form of the tree for the time of a run: applied at its making, what the user
// ticked put back at its end whatever ended the run.
using TArbreEffectifGrille = TPorteeRunGrille<TCadreContenuGrille, &TCadreContenuGrille::AppliquerArbre>;

}  // namespace brevanor
