#pragma once
// The list column editor without a window: which columns of a list (one display mode, one list
// number of the column catalogue) are available and which are shown, in their order; the
// columns that can never leave the shown ones; the sort column that moves to the kind's
// default when its column leaves; the shown bits, orders and widths written to the catalogue
// and to the calling list at once; and the copy of the catalogue put back on cancel.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

// The list numbers of the screen lists the editor knows (the catalogue rows' bits are those of
// ColonnesImprimees.h).
namespace listes {
inline constexpr std::uint8_t Cours = 0, Matieres = 2, Professeurs = 4, Groupes = 6, Classes = 8, Eleves = 10,
                              MEF = 12, Salles = 14, ServicesClasse = 16, Responsables = 38;
}  // namespace listes

// The title key of a list number; vueListe: the list view toggle of the teachers (4) and of
// the classes (8). Empty for an unknown list.
std::string CleTitreEditeurColonnes(std::uint8_t liste, bool vueListe);
// Whether the column can never leave the shown columns in that display mode.
bool ColonneObligatoire(std::string_view identifiant, std::uint8_t modeAffichage);
// The column a kind's sort moves to when its sort column at that level (1 or 2) leaves, given
// the sort column of the other level; empty when the kind has none at that level.
std::string ColonneTriRemplacante(std::uint8_t liste, int niveau, std::string_view autreNiveau);

// The height of the transfer control for that many columns that may be shown: the designed
// height up to 9 and from 20 on; from 10 to 19, that many rows and the header row plus twice
// the border and 20.
int HauteurTransfertColonnes(int nombre, int hauteurConcue, int hauteurLigne, int hauteurEntete, int bord);

// The list control of the window that opened the editor.
class IListeColonnesEditees {
 public:
  virtual ~IListeColonnesEditees() = default;
  // Hidden while it changes (true), shown again (false).
  virtual void Suspendre(bool suspendue) = 0;
  virtual void AfficherColonne(const std::string& identifiant, bool affichee) = 0;
  // The column's display position; -1 when the list has no such column.
  virtual int PositionColonne(const std::string& identifiant) = 0;
  virtual void SetPositionColonne(const std::string& identifiant, int position) = 0;
  virtual void SetLargeurColonne(const std::string& identifiant, int largeur) = 0;
  virtual void SetColonneTri(int niveau, const std::string& identifiant) = 0;
};

// What the editor reads and asks of the application.
class IContexteEditeurColonnes {
 public:
  virtual ~IContexteEditeurColonnes() = default;
  virtual ICatalogueColonnes& Catalogue() = 0;
  // The display mode of the current display; the list view toggle of a list kind (teachers,
  // classes).
  virtual std::uint8_t ModeAffichageCourant() = 0;
  virtual bool VueListe(std::uint8_t liste) = 0;
  // The sort column of the list kind at that level (empty when none); the new one stored.
  virtual std::string ColonneTri(std::uint8_t liste, int niveau) = 0;
  virtual void SetColonneTri(std::uint8_t liste, int niveau, const std::string& identifiant) = 0;
  // The widths of the column in the kind's default attributes; false when it has none.
  virtual bool LargeursParDefaut(std::uint8_t liste, const std::string& identifiant,
                                 std::array<std::int32_t, 10>& largeurs) = 0;
  // The width entry of the current font-size step (0 to 9).
  virtual int EntreeLargeurCourante() = 0;
  // The work groups' displays refreshed when the current display is of genre 1, 7, 8 or 9, or
  // when the global display flag is set; the current display refreshed.
  virtual void RafraichirGroupesDeTravail() = 0;
  virtual void RafraichirAffichageCourant() = 0;
};

class TModeleEditeurColonnes {
 public:
  TModeleEditeurColonnes(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste, std::uint8_t numeroListe,
                         std::uint8_t modeAffichage, std::function<void()> notification = {});
  TModeleEditeurColonnes(const TModeleEditeurColonnes&) = delete;
  TModeleEditeurColonnes& operator=(const TModeleEditeurColonnes&) = delete;
  // The copy freed; the catalogue put back first when the restore flag is still set.
  ~TModeleEditeurColonnes();

  // Showing: the copy of the whole catalogue kept, then the lists filled.
  void Montrer();
  // The catalogue rows (numbers) of the mode and list that may be shown, in column order,
  // split by their shown bit. The kind's placeholder row is never one of them.
  void Remplir();
  // May the column of that catalogue row go to the available list: no for a mandatory column.
  // When it may and it is a sort column of the kind, that sort moves to the default column and
  // the calling list is told.
  bool DemanderPassage(std::uint32_t ligne);
  // The two steps of that request: the test alone (no change, so that the transfer control can
  // ask it to enable its buttons), and the sort moved away from the column once it has left.
  bool PeutPasser(std::uint32_t ligne) const;
  void RetirerDuTri(std::uint32_t ligne);
  // After a transfer: the shown bits of both lists' columns written and applied to the list.
  void AppliquerTransfert(const std::vector<std::uint32_t>& disponibles, const std::vector<std::uint32_t>& affichees);
  // A shown column moved past its neighbour: it takes the neighbour's display position, then
  // every row gets its column's display position as its order.
  void Deplacer(std::uint32_t deplacee, std::uint32_t voisine);
  // The default widths of the list's columns back, in the catalogue and in the calling list.
  void RetablirLargeurs();
  // "Fermer" keeps the changes; cancelling or the close box leaves the restore flag set.
  void Fermer() { RestaurerALaFermeture = false; }
  // The catalogue put back from the copy (when kept) and applied again; the notification.
  void Restaurer();

  bool EstObligatoire(std::uint32_t ligne) const;
  std::string TitreCle(bool vueListe) const { return CleTitreEditeurColonnes(NumeroListe, vueListe); }
  std::uint8_t Liste() const { return NumeroListe; }
  std::uint8_t Mode() const { return ModeAffichage; }

  std::vector<std::uint32_t> Disponibles, Affichees;  // catalogue row numbers
  bool AnnulerActif = false;
  bool RestaurerALaFermeture = true;

 private:
  // The rows of the dialog's mode and list, in catalogue key order.
  std::vector<std::uint32_t> LignesDeLaListe();
  void AppliquerALaListe(const TLigneCatalogueColonne& l);
  // A row the editor offers: its may-be-shown bit set, and not the placeholder of its kind.
  bool Offerte(const TLigneCatalogueColonne& l) const;
  IContexteEditeurColonnes& Contexte;
  IListeColonnesEditees* ListeAppelante;
  std::uint8_t NumeroListe;
  std::uint8_t ModeAffichage;
  std::function<void()> Notification;
  std::vector<std::pair<std::uint32_t, TLigneCatalogueColonne>> Copie;
  bool CopieGardee = false;
};

}  // namespace brevanor
