/*
 * Translates resource kinds between several numberings with range tests, switches and small lookup
 * tables that keep no state; a value without a counterpart gives the teacher kind or 0 rather than
 * an error. The second half is the association table, a plain vector searched from the front. Each
 * entry carries its own ownership flag, and both removal paths free tables through liberer, which
 * obeys that flag.
 */
#include "print/timetables/GenresRessourcesImp.h"

#include "model/establishment/SMSTypes.h"

namespace brevanor {

std::uint8_t TConvertisseurGenre::GenreDeGenreImp(std::uint8_t genreImp) {
  // EleveImp (5) and above fall to 0, so the trip back through GenreImpDeGenre is lossy: a student
  // returns as ProfesseurImp.
  return genreImp >= GroupeImp && genreImp <= SalleImp ? genreImp : std::uint8_t{0};
}

std::uint8_t TConvertisseurGenre::GenreImpDeGenre(std::uint8_t genre) {
  return genre >= GroupeImp && genre <= SalleImp ? genre : std::uint8_t{ProfesseurImp};
}

std::uint8_t TConvertisseurGenre::GenrePublicationDeGenreImp(std::uint8_t genreImp) {
  return genreImp >= GroupeImp && genreImp <= EleveImp ? genreImp : std::uint8_t{0};
}

std::uint8_t TConvertisseurGenre::GenreImpDeGenreAffichage(std::uint8_t genreAffichage,
                                                           std::uint8_t genreImpAffichageCours) {
  switch (genreAffichage) {
    case 3: return ClasseImp;
    case 4: return EleveImp;
    case 5: return GroupeImp;
    case 6: return SalleImp;
    case 7: return genreImpAffichageCours;
    default: return ProfesseurImp;
  }
}

std::uint8_t TConvertisseurGenre::GenreImpDeGenreListe(std::uint8_t genreListe, std::uint8_t genreImpAffichageCours) {
  return GenreImpDeGenreAffichage(genreListe, genreImpAffichageCours);
}

std::uint8_t TConvertisseurGenre::DossierAffichageCourant(std::uint8_t genreAffichage,
                                                          std::uint8_t genreImpAffichageCours) {
  switch (genreAffichage) {
    case 3: return 1;
    case 4: return 3;
    case 6: return 2;
    // A group or any other kind than class and room shows as folder 0 here.
    case 7: return genreImpAffichageCours == ClasseImp ? 1 : genreImpAffichageCours == SalleImp ? 2 : 0;
    case 10: return 4;
    default: return 0;
  }
}

std::uint8_t TConvertisseurGenre::GenreImpDeGenreDestinataire(std::uint8_t genreDestinataire) {
  switch (genreDestinataire) {
    case DestinataireSMSResponsable: return ResponsableImp;
    case DestinataireSMSEleve: return EleveImp;
    default: return ProfesseurImp;
  }
}

std::uint8_t TConvertisseurGenre::GenreSiteDeGenreImp(std::uint8_t genreImp) {
  switch (genreImp) {
    case ClasseImp: return 1;
    case PartieImp: return 2;
    case SalleImp: return 3;
    case EleveImp: return 4;
    case ParticipantConseilImp: return 5;
    default: return 0;
  }
}

std::uint8_t TConvertisseurGenre::GenreImpDeGenreSite(std::uint8_t genreSite) {
  // Indexed by site kind, so the order must mirror GenreSiteDeGenreImp: SalleImp gives 3 there,
  // and genres[3] is SalleImp.
  static constexpr std::uint8_t genres[] = {ProfesseurImp, ClasseImp, PartieImp, SalleImp, EleveImp, ParticipantConseilImp};
  return genreSite < std::size(genres) ? genres[genreSite] : std::uint8_t{ProfesseurImp};
}

std::uint8_t TConvertisseurGenre::GenrePublicationDeGenreSite(std::uint8_t genreSite) {
  // The two numberings differ by one over this range: room is 3 on the site and 4 in publications.
  // Site kind 5 has no counterpart and gives 0.
  return genreSite >= 1 && genreSite <= 4 ? static_cast<std::uint8_t>(genreSite + 1) : 0;
}

std::uint8_t TConvertisseurGenre::DossierDeGenreSite(std::uint8_t genreSite) {
  static constexpr std::uint8_t dossiers[] = {0, 1, 1, 2, 3, 4};
  return genreSite < std::size(dossiers) ? dossiers[genreSite] : 0;
}

bool TTableAssociationRessourcesImp::Ajouter(std::uint32_t numero, std::uint8_t genre,
                                             TTableRessourcesImp* table) {
  std::int32_t i = 0;
  // The position found is discarded; only the presence of the pair matters. On refusal nothing has
  // been stored, so the caller still has to free the table.
  if (!doublons_ && Chercher(numero, genre, i)) return false;
  // Ownership is recorded per entry because CopierDe can add owned copies to a table that does not
  // own the others.
  entrees_.push_back({numero, genre, table, possede_});
  return true;
}

bool TTableAssociationRessourcesImp::Chercher(std::uint32_t numero, std::uint8_t genre, std::int32_t& indice) const {
  // When duplicates are allowed, only the first match is reported. The index is left untouched on
  // failure.
  for (std::size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Numero == numero && entrees_[i].Genre == genre) {
      indice = static_cast<std::int32_t>(i);
      return true;
    }
  return false;
}

void TTableAssociationRessourcesImp::CopierDe(const TTableAssociationRessourcesImp& autre) {
  for (const TEntree& e : autre.entrees_) {
    auto copie = std::make_unique<TTableRessourcesImp>();
    // An entry without a table is copied with an empty table, so the copy's pointer is not null.
    if (e.Table != nullptr) copie->AjouterTable(*e.Table);
    entrees_.push_back({e.Numero, e.Genre, copie.release(), true});
  }
}

void TTableAssociationRessourcesImp::liberer(TEntree& e) {
  if (e.Possedee) delete e.Table;
  e.Table = nullptr;
}

bool TTableAssociationRessourcesImp::Supprimer(std::int32_t i) {
  const auto n = static_cast<std::size_t>(i);
  // A negative index would convert to a huge unsigned value, hence the test on the signed one.
  if (i < 0 || n >= entrees_.size()) return false;
  // Must precede the erase: an entry holds a raw pointer and frees nothing when it is destroyed.
  liberer(entrees_[n]);
  entrees_.erase(entrees_.begin() + i);
  return true;
}

void TTableAssociationRessourcesImp::Vider() {
  for (TEntree& e : entrees_) liberer(e);
  entrees_.clear();
}

}  // namespace brevanor
