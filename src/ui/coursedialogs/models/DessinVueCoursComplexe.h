#pragma once
// How the lines of the complex course view's two lists are drawn, decided without a window:
// the list titles, the labels (a class or part taking part only through a group followed by
// the group's name in brackets), grey and bold lines, the red text and lock of a resource busy
// at the card's place, the fortnight strips and diagnostic pictures of the count column, the
// marker of a class part, which lines may be dragged and the colour of the dragged picture.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"
#include "ui/coursedialogs/models/VueCoursComplexe.h"

namespace brevanor {

class TNetBase;
struct ICanevasTexte;

// The key of a list's title (list kind 0 to 5).
std::string_view CleTitreListeVue(std::uint8_t liste);
// "(S)", "(O)", "(F)" or "(N)" for the election modality 1 to 4; "" otherwise.
std::string_view SuffixeModaliteElection(std::uint32_t modalite);

// Subject and teacher lines (and titles) are never dragged.
bool LigneVueGlissable(const TLigneVueCoursComplexe& ligne);

// The colour of the picture following the cursor: blue over the originating list or over the
// grid outside every card, green over a card or (from the father list) over the session list
// holding a session, red elsewhere. grilleHorsCarte: the cursor is over the grid, on no card.
enum class TCouleurGlisserVue : std::uint8_t { Bleu, Vert, Rouge };
TCouleurGlisserVue CouleurGlisserVue(TSourceGlisser source, TCibleDepot cible, bool seanceCible, bool grilleHorsCarte);
// 0x00BBGGRR.
std::uint32_t CouleurGlisserRGB(TCouleurGlisserVue c);

// A fortnight strip of the count column.
enum class TBandeVue : std::uint8_t { Aucune, Rouge, Orange, Verte };
// For a resource: red for 44, else orange for 29 to 31, else green for 2.
TBandeVue BandeRessource(TypeDiagnostics causes);
// For the subject: red for 42 or 43, else orange for 32, else green for 1.
TBandeVue BandeMatiere(TypeDiagnostics causes);

// A picture drawn right of the strips, at Decalage pixels from the first picture's place.
struct TImageVue {
  std::string Nom;
  int Decalage = 0;
  friend bool operator==(const TImageVue&, const TImageVue&) = default;
};
// The diagnostic pictures of the card's own fortnight (half-board and sites pictures only
// when the base manages them).
std::vector<TImageVue> ImagesDiagnosticVue(TypeDiagnostics causes, bool matiere, bool demiPension, bool sites);

// The subject line's text is red (causes 14 to 19 or 21 to 28).
bool MatiereEnRouge(TypeDiagnostics causes);

// The marker of a class-part line: fuchsia when its partition's colour is RGB 128, 255, 255,
// lime otherwise (0x00BBGGRR both ways).
std::uint32_t CouleurMarquePartie(std::uint32_t couleurPartition);
inline constexpr std::uint32_t CouleurFuchsia = 0xFF00FFu;
inline constexpr std::uint32_t CouleurLime = 0x00FF00u;
inline constexpr std::uint32_t CouleurPartitionMarquee = 0xFFFF80u;  // RGB 128, 255, 255

// Everything a cell painter needs for one line.
struct TDessinLigneVue {
  bool Titre = false;
  bool AjoutItem = false;  // the title is indented by "+AjoutItem" (session list, lists 1 to 5)
  bool Gras = true;
  bool Gris = false;            // text grey
  bool NombreGris = false;      // count column grey
  bool Rouge = false;           // text red
  std::string ImageDroite;      // "PointDExclamation", "VerrouRougePetit", "VerrouVertPetit" or ""
  std::string_view Modalite;    // "(S)" ... in the last 22 pixels of a subject line
  bool MarquePartie = false;
  std::uint32_t CouleurMarque = 0;
  std::array<TBandeVue, 2> Bandes{TBandeVue::Aucune, TBandeVue::Aucune};
  std::vector<TImageVue> Images;
  bool AfficherNombre = true;   // rooms show their count only above 1; titles their sum
};
// The drawing of a line. couleurPartition: the partition colour of a class-part line.
TDessinLigneVue DessinLigneVue(const TLigneVueCoursComplexe& ligne, std::uint32_t couleurPartition, bool demiPension,
                               bool sites);

// The label of a line: a title's key text is the caller's; a resource's display label fitted
// to the width (no canvas: not fitted), followed by " [group]" when it takes part only
// through a group; a subject by its label in the father list, by its code (" - " and its label
// when codes are shown) in the session list.
std::string LibelleLigneVue(TNetBase* base, const TLigneVueCoursComplexe& ligne, ICanevasTexte* canevas,
                            std::int32_t largeur, bool codesMatieres);

// The text of the dragged picture: the subject's label, else the resource's display label in
// the format 2 (for a class part, the class-part naming set to 1 for the time of the call,
// then restored).
std::string LibelleGlisserVue(TNetBase* base, const TLigneVueCoursComplexe& ligne);

// The inputs of a father-list line read from the base: whether the resource takes part only
// through a group (GroupeVia) and whether the sessions share it incompletely.
void CompleterLignePere(TNetBase* base, std::uint32_t pere, TLigneVueCoursComplexe& ligne);

// The red chevron of a session's "Salle" cell: in some period of the session's calendar within
// the weeks, the capacity of its rooms is below the head count of its classes and parts. The
// course table's position is kept.
bool SallesInsuffisantesSeance(TNetBase* base, std::uint32_t seance, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
