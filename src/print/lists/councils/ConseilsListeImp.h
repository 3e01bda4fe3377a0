#pragma once
// The council print's rows, without its window: the councils of the current session chosen
// with the data choice turned into the rows of one of three layouts, each row's texts already
// formatted, with the page breaks made here (rows per page known before filling):
// - the list: one row per council, two when a class of the chosen councils has a second
//   principal teacher, optionally one list per teacher each from a new page;
// - the table: one row per time slot, one column per president, a given number of presidents
//   a band, each band from a new page;
// - the convocations: one sheet per council naming everyone invited.
// The council records are read through IConseilsSessionImp, the councils display through
// IAffichageConseilsImp; the meetings and councils subsystem and its windows give them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dates.h"
#include "print/timetables/ConseilsImp.h"

namespace brevanor {

// ---- What the prints read

// A council of the current session with what its course holds, formatted as the councils
// subsystem writes it.
struct TConseilSessionImp {
  TConseilImp Conseil;       // course, colour, closing date, place, state, president's civility and name
  std::uint32_t President = 0;  // 0: none
  std::string PrenomPresident;
  double Date = 0;           // the council's day; 0 when its course is not placed
  std::string Classes;       // the class names of its course
  std::string HeureDebut, HeureFin, Duree, Salles;  // empty when not placed or none
  std::uint32_t PremierProfPrincipal = 0, SecondProfPrincipal = 0;  // of its class; 0 none
  std::vector<std::uint32_t> Professeurs;  // the teachers of its course
  // The convocations that exist, by kind: students (delegates), guardians (parents), other
  // participants, each in ascending number.
  std::vector<std::uint32_t> Delegues, Parents, Autres;
};

// A president, a guardian or another participant as the convocations name them.
struct TPersonneConseilImp {
  std::string Civilite, Nom, Prenom, Fonction;
};

class IConseilsSessionImp {
 public:
  virtual ~IConseilsSessionImp() = default;
  // The councils of the current session in the councils display's order.
  virtual std::vector<TConseilSessionImp> ConseilsSession() const = 0;
  // A teacher's name in a name format (0 to 10), and his position in the teachers' name order.
  virtual std::string NomProfesseur(std::uint32_t professeur, std::uint8_t format) const = 0;
  virtual std::int32_t RangProfesseur(std::uint32_t professeur) const = 0;
  virtual TPersonneConseilImp President(std::uint32_t president) const = 0;
  virtual std::string NomPrenomEleve(std::uint32_t eleve) const = 0;
  virtual TPersonneConseilImp Responsable(std::uint32_t responsable) const = 0;
  virtual TPersonneConseilImp AutreParticipant(std::uint32_t participant) const = 0;
  // The (subject name, teacher) pairs of the courses of a council's class and of its class
  // parts, excluded courses left out.
  virtual std::vector<std::pair<std::string, std::uint32_t>> MatieresProfesseurs(const TConseilSessionImp& c) const = 0;
};

// The councils display: its selection (display positions from 1, in order), its sort column
// ("1" to "9"), its current council.
class IAffichageConseilsImp {
 public:
  virtual ~IAffichageConseilsImp() = default;
  virtual std::vector<std::int32_t> PositionsSelectionnees() const = 0;
  virtual std::int32_t NombreConseilsExtraits() const = 0;
  virtual std::string ColonneTri() const = 0;  // the display's own list's sort column
  virtual void DefinirColonneTri(const std::string& colonne) = 0;
  // Ranks the session's councils after the sort column and repaints.
  virtual void TrierConseilsSession() = 0;
  virtual void MemoriserSelectionConseils() = 0;
  virtual void RestaurerSelectionConseils() = 0;
  virtual std::uint32_t ConseilCourant() const = 0;
  virtual void SetConseilCourant(std::uint32_t cours) = 0;
};

// The councils of a data choice (0 the display's selection, 1 the extracted ones, taken first
// in display order, 2 all), in display order.
std::vector<TConseilSessionImp> ConseilsChoisis(const IConseilsSessionImp& conseils,
                                               const IAffichageConseilsImp& affichage, std::int32_t choix);

// ---- Options

inline constexpr std::int32_t GenreListeConseil = 0, GenreTableauConseil = 1, GenreImpressionConvocationsConseil = 2;

struct TOptionsConseils {
  bool UneListeParProf = false;             // "Bool_UneListeParProfConseil"
  std::int32_t PresidentsParPage = 6;       // "Card_NbrePresidentParPageConseil", 1 to 10
  bool ImprimerMatieres = true;             // "Bool_ImprimerMatiereProfConseil"
  std::int32_t ChampTri = 1;                // "ChampsDuTriImpressionConseil", 0 to 9
  bool DateChiffree = true;                 // "Bool_DateChiffree"
  bool DateAvecJour = false;                // "Bool_DateAvecLibelleDuJour"
  std::uint8_t FormatProfesseur = 9;        // "U_LibelleProfesseur": 6, 7 or 9
  bool operator==(const TOptionsConseils&) const = default;
};

class TProprietes;
// The seven options of a layout's bag: a value missing or of another kind reads as its
// default, presidents per page outside 1 to 10 as 6, the sort column outside 0 to 9 as 1, a
// teacher name format other than 6, 7 or 9 as 9.
TOptionsConseils LireOptionsConseils(const TProprietes& sac);
void EcrireOptionsConseils(TProprietes& sac, const TOptionsConseils& options);
// The dialog's layout, "GenreImpressionConseil": 0 to 2, another value or kind reads 0; written
// when missing. Each layout's node ("ListeConseil", "TableauConseil", "ConvocationConseil") is
// made a bag of its own when missing or of another kind.
std::int32_t LireGenreConseils(TProprietes& sac);
// A layout's node (0 to 2, others bounded), made a bag of its own when it is none.
TProprietes& SacGenreConseils(TProprietes& sac, std::int32_t genre);

// ---- Dates

enum class TUsageDateConseil : std::uint8_t { Liste, TableauCourte, TableauLongue, Convocation };
// The format of a use: the day name's letters when asked, then the date in figures or with the
// month's name, trimmed.
std::string FormatDateConseil(TUsageDateConseil usage, bool chiffree, bool avecJour);
// The list column's format fitted on a date: the formats tried in turn while the text framed
// by "X" is not narrower than the column (largeur, in the measure's units); the last one kept.
std::string FormatDateColonneConseil(bool chiffree, bool avecJour, double date, std::int32_t largeur,
                                     const std::function<std::int32_t(std::string_view)>& mesure,
                                     const platform::TParametresRegionaux& regional);

// ---- List rows

struct TLigneListeConseil {
  std::int32_t Numero = 0;
  std::uint32_t Professeur = 0;  // one list per teacher: the teacher whose list holds the row
  std::uint8_t Paire = 0;        // 0 single; 1 first, 2 second row of a pair
  TColor Couleur = clWhite;
  std::string Classe;            // cut to 16 characters
  std::uint8_t Etat = 0;
  std::string Date, Heure, Duree, Cloture, President, Salle, ProfPrincipal;
  bool Donnee = false;           // false: a padding row, not drawn
};

// What fitting the list's date columns needs: whether each column is printed, its width in
// the measure's units (the catalogue's width times the scale, rounded), the measure.
struct TMesureDatesListeConseil {
  bool DateImprimee = false, ClotureImprimee = false;
  std::int32_t LargeurDate = 0, LargeurCloture = 0;
  std::function<std::int32_t(std::string_view)> Mesure;
};

std::vector<TLigneListeConseil> LignesListeConseils(const IConseilsSessionImp& session,
                                                    const std::vector<TConseilSessionImp>& conseils,
                                                    const TOptionsConseils& options, std::int32_t lignesParPage,
                                                    const TMesureDatesListeConseil& mesure,
                                                    const platform::TParametresRegionaux& regional);

// ---- Table rows

inline constexpr std::int32_t MaxPresidentsConseil = 10;
inline constexpr std::size_t LargeurCelluleConseil = 33;
inline constexpr std::uint8_t SorteTableauVide = 0, SorteTableauCreneau = 1, SorteTableauEntete = 4;

struct TLigneTableauConseil {
  std::int32_t Numero = 0;
  std::string DateCourte, DateLongue, Heure;
  // The cells' councils, one 33-character line each; on a band heading the president's name.
  std::array<std::vector<std::string>, MaxPresidentsConseil> Cellules;
  std::array<bool, MaxPresidentsConseil> HorsTableau{};
  std::uint8_t Sorte = SorteTableauVide;
  std::int32_t EtendueJour = 0;    // rows from the day's first slot row on the page
  std::int32_t LignesSuite = 0;    // continuation rows after this slot
};

// The presidents of the placed chosen councils, ascending (0, councils without president, first).
std::vector<std::uint32_t> PresidentsTableauConseils(const std::vector<TConseilSessionImp>& conseils);
// The smaller of the presidents per page and the presidents; 0 without a placed council.
std::int32_t NombreColonnesPresidents(const std::vector<TConseilSessionImp>& conseils, std::int32_t parPage);
// The rows, bands of N presidents each from a new page. A slot that needs more rows than an
// empty page holds raises EExceptionImpressionImpossibleEspace.
std::vector<TLigneTableauConseil> LignesTableauConseils(const IConseilsSessionImp& session,
                                                        const std::vector<TConseilSessionImp>& conseils,
                                                        const TOptionsConseils& options, std::int32_t lignesParPage,
                                                        const platform::TParametresRegionaux& regional);

// The line height factor the table prints at: built at the first factor; a table of exactly
// two pages is built again at 0.1 less each time, down to 1.0, until it takes one page, else
// at the first factor. construire gives the pages a factor takes.
double AjusterFacteurTableauConseils(double premier, const std::function<std::int32_t(double facteur)>& pages);

// ---- Convocation rows

inline constexpr std::uint8_t SorteConvocVide = 0, SorteConvocSection = 1, SorteConvocTitre = 2,
                              SorteConvocSousTitre = 3, SorteConvocSectionLibelle = 4;

struct TLigneConvocation {
  std::int32_t Numero = 0;
  std::string Libelle, Valeur, Complement;
  std::uint8_t Sorte = SorteConvocVide;
};

std::vector<TLigneConvocation> LignesConvocations(const IConseilsSessionImp& session,
                                                  const std::vector<TConseilSessionImp>& conseils,
                                                  const TOptionsConseils& options, std::int32_t lignesParPage,
                                                  const platform::TParametresRegionaux& regional);

}  // namespace brevanor
