#pragma once
// The meeting rows every meeting window shares: the meetings of the current session admitted
// for the current display genre, each copied once with its names so that painting and sorting
// read no other table, their order by a sort column, and the sort keys of each column given
// once in a table. Values read from the base are bounded before they are shown or used.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/meetings/Rencontres.h"

namespace brevanor {

class TNetBase;

// The selection genres the meeting rows are filled for.
inline constexpr std::uint8_t GenreProfesseursRencontre = 2, GenreElevesRencontre = 4, GenreRencontres = 12,
                              GenreResponsablesRencontre = 17;
// A state or a wish read out of its range.
inline constexpr std::uint8_t ValeurRencontreInconnue = 255;

struct TypeLigneRencontre {
  double DateSession = 0;
  std::uint8_t Etat = EtatRencontreNonPlacee;
  std::int32_t Place = PlaceRencontreAucune;
  std::int32_t Duree = 0;
  std::string NomProfesseur;  // at most 30 characters
  std::string NomSalle;       // at most 15
  std::string NomEleve;       // at most 50
  std::uint32_t Professeur = 0, Salle = 0, Eleve = 0, Classe = 0, Rencontre = 0, Matiere = 0;
  std::uint32_t Responsable1 = 0, Responsable2 = 0;
  std::uint8_t VoeuEleve = 0, VoeuProfesseur = 0, Priorite = 7;
  std::int32_t Cle1 = 0, Cle2 = 0;
};

// Who is admitted: the exclusions of a no-meeting wish of the teacher, of the family, and the
// mode (0 by the wishes, 1 the required meetings, others the required and extracted ones).
struct TFiltreLigneRencontre {
  bool ExclureVoeuProfesseur = false;
  bool ExclureVoeuEleve = false;
  std::uint8_t Mode = 0;
};
bool RencontreAdmise(const TypeRencontre& r, const TFiltreLigneRencontre& filtre);

// A meeting record bounded for display: a start past the day, a length outside 3 to 30
// minutes or a meeting ending past its session make it not placed; a state above 4 or a wish
// above 3 becomes unknown.
TypeRencontre RencontreBornee(const TypeRencontre& r, std::int32_t debutSession, std::int32_t dureeSession);

// The sort keys a column gives.
enum class TCleTriRencontre : std::uint8_t {
  Aucune, Place, Duree, Etat, Professeur, VoeuProfesseur, Eleve, VoeuEleve, Responsable, Matiere, Salle, Classe,
  VoeuEgalFacultatif, VoeuEgalSouhaite, VoeuEgalIndispensable, VoeuEgalPasRencontre, Priorite
};
struct TColonneTriRencontre {
  const char* Nom;
  TCleTriRencontre Cle1;
  TCleTriRencontre Cle2;
};
extern const TColonneTriRencontre ColonnesTriRencontres[16];

// What the rows are filled for: the display genre, its selected elements, the guardian option
// (1 first guardian, 2 second, 3 both), the class filter (0: all) and the admission mode.
struct TSourceLignesRencontres {
  std::uint8_t Genre = GenreRencontres;
  std::vector<std::uint32_t> Selection;
  std::uint8_t OptionResponsables = 3;
  std::uint32_t Classe = 0;
  std::uint8_t Mode = 0;
};

class TLignesRencontres {
 public:
  // Recreated for the session (nothing without one), by the genre of the source.
  void Remplir(TNetBase* base, std::uint32_t session, const TSourceLignesRencontres& source);
  // The print fills: they add to the rows without recreating them.
  void RemplirRencontresProfesseur(TNetBase* base, std::uint32_t session, std::uint32_t professeur,
                                   bool exclureVoeuEleve, std::uint32_t classe);
  void RemplirRencontresEleve(TNetBase* base, std::uint32_t session, std::uint32_t eleve, std::uint8_t option,
                              bool exclureVoeuProfesseur, bool sansClasse, std::uint32_t classe);
  // The keys of every row from the column (an unknown name keeps them), then the order by
  // (key 1, key 2); the wish columns read the teacher's wish in the teachers' genre.
  // The meetings given added, each of its own session, of the class when not 0 (a print's
  // table; the rows kept).
  void AjouterRencontres(TNetBase* base, const std::vector<std::uint32_t>& rencontres, std::uint32_t classe);
  void Trier(TNetBase* base, std::string_view colonne, std::uint8_t genre);
  void Vider() { Rangees.clear(), Ordre.clear(), Presentes.clear(); }

  std::size_t Nombre() const { return Ordre.size(); }
  // Row I in the sort order.
  const TypeLigneRencontre& Ligne(std::size_t i) const { return Rangees[Ordre[i]]; }
  // The position of meeting M's row in the sort order; -1 without one.
  std::int32_t Position(std::uint32_t rencontre) const;
  // The meetings of the rows in the sort order, and in the order they were added.
  std::vector<std::uint32_t> RencontresTriees() const;
  std::vector<std::uint32_t> RencontresAjoutees() const;

 private:
  void Ajouter(TNetBase* base, std::uint32_t rencontre, const TFiltreLigneRencontre& filtre, std::uint32_t classe);
  void Classer();

  std::vector<TypeLigneRencontre> Rangees;  // in the order they were added
  std::vector<std::size_t> Ordre;
  std::set<std::uint32_t> Presentes;
  double DateSession = 0;
  std::int32_t DebutSession = 0, DureeSession = 0;
};

// The 1-based position of record N in the ordering index of its table (0 when absent).
std::uint32_t PositionDansOrdre(TNetGenre* table, std::uint32_t numero);

// The meetings of session S for teacher P.
std::vector<std::uint32_t> RencontresDeProfesseurDansSession(TNetBase* base, std::uint32_t professeur,
                                                             std::uint32_t session);

}  // namespace brevanor
