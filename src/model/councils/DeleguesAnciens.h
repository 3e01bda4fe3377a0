#pragma once
// The student delegates ("ELEVECONSEIL") and parent delegates ("PARENTDELEVECONSEIL") of the
// bases written before 14, where a council delegate was a record of its own. Both tables are
// declared only while such a base is read: each record read becomes at once a delegate student
// or guardian (the one it names, else one made from its name), and the maps of the base (former
// ident to student or guardian, delegate student to class) let the older convocations and
// participant unavailabilities name the students and guardians themselves. A record naming a
// person already made delegate by an earlier record maps to that person too, with a warning.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;

inline constexpr std::uint32_t LongueurNomDelegueAncien = 30;

struct TypeEleveConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomDelegueAncien> Nom;
  std::uint32_t Eleve = 0;  // 0: typed in by name
  std::uint32_t Classe = 0;
};

struct TypeParentDEleveConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Civilite = 0;
  TTexteCourt<LongueurNomDelegueAncien> Nom;
  std::uint32_t Responsable = 0;  // 0: typed in by name
};

extern const TGenreTable GenreEleveConseil;
extern const TGenreTable GenreParentDEleveConseil;
void InitialiserElevesConseil();
void InitialiserParentsDEleveConseil();

// The maps of the base last read (0 when absent).
std::uint32_t EleveDeAncienIdent(TNetBase* base, std::uint32_t ident);
std::uint32_t ClasseDEleveDelegue(TNetBase* base, std::uint32_t eleve);
std::uint32_t ResponsableDeAncienIdent(TNetBase* base, std::uint32_t ident);
// The delegate students mapped to a class, with their class, by student.
std::vector<std::pair<std::uint32_t, std::uint32_t>> ElevesDeleguesAvecClasse(TNetBase* base);

// The student or guardian that a participant read in an older layout names (genre 2: a record
// of the former student delegates, genre 3: of the former parent delegates, by number); any
// other genre keeps its participant. 0 when the former record maps to nobody.
std::uint32_t ParticipantDeDelegueAncien(TNetBase* base, std::uint8_t genre, std::uint32_t participant);
// The after-read step of a kind whose record names a participant (its genre and participant
// fields): a record read in an older layout takes the student or guardian in place of the
// former delegate; one that maps to nobody keeps none and is reported with its genre's text.
[[nodiscard]] TResultat* LireParticipantDelegueAncien(TNetGenre* table, std::uint32_t numero, const TChampGenre& genre,
                                                      const TChampGenre& participant);

}  // namespace brevanor
