#pragma once
// The small windows of the e-mail and week-by-week prints without a window: the e-mail header
// frame (the recipient kind edited, its subject and body, the tags that may be inserted, the two
// boxes of the printable version and of the picture in the mail), the recipients dialog (the
// recipient kinds chosen among the offered ones and the paper mode) and the period selection
// (the periods whose weeks are all chosen, and the weeks of the periods ticked).
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/EmailEmploi.h"
#include "print/timetables/models/FicheImpressionEmploi.h"

namespace brevanor {

class TProprietes;

class TCadreEnTeteEmail {
 public:
  // The captions of the two boxes, set by the host.
  std::string LibelleAjuster, LibelleImage;
  // The tags that may be inserted by recipient kind (bits of TBaliseImp).
  std::array<std::uint8_t, NombreGenresDestinataireImp> Balises{};
  // Binds the frame to the options (not owned); the first offered kind becomes current.
  void SetOptionsEmail(TOptionsCibleEmailZOK* options);
  TOptionsCibleEmailZOK* Options() const { return options_; }

  // The recipient kinds of the list: the offered ones, in order.
  std::vector<TGenreDestinataireImp> Genres() const;
  TGenreDestinataireImp Genre() const { return genre_; }
  // False for a kind not offered.
  bool ChoisirGenre(TGenreDestinataireImp genre);
  const std::string& Objet() const;
  const std::string& Contenu() const;
  // The subject: one line (a line break refused, false); the body free.
  bool SaisirObjet(const std::string& texte);
  void SaisirContenu(const std::string& texte);
  // The tags that may be inserted for the current kind, and the text of one inserted at a
  // position of the body (false when the tag is not offered for the kind).
  std::vector<TBaliseImp> BalisesInserables() const;
  bool InsererBalise(TBaliseImp balise, std::size_t position);

  // The two boxes: never both unticked (unticking the last ticks the other).
  bool VersionImprimable() const;
  bool ImageDansMail() const;
  void CocherVersionImprimable(bool v);
  void CocherImageDansMail(bool v);

  // Its own properties: the current kind under "FrameEnTeteEmail.Onglet".
  void LireProprietes(const TProprietes& sac);
  void EcrireProprietes(TProprietes& sac) const;

 private:
  TTextesEmailImp& Textes() const;
  TOptionsCibleEmailZOK* options_ = nullptr;
  TGenreDestinataireImp genre_ = destProfesseurs;
};

// The recipients dialog of an e-mail run: the kinds ticked among the offered ones (the students'
// and guardians' only for a print that is not of teachers, the teaching team's addresses for
// groups, classes and parts), the paper mode; OK writes them into the options.
class TModeleDestinatairesEmail {
 public:
  TModeleDestinatairesEmail(TOptionsCibleEmailZOK& options, bool avecElevesEtResponsables, bool avecEquipe);
  bool Propose(TGenreDestinataireImp genre) const;
  // The teachers are those of each resource's teaching team.
  bool AvecEquipe() const { return avecEquipe_; }
  bool Coche(TGenreDestinataireImp genre) const { return (coches_ & BitDestinataire(genre)) != 0; }
  void Cocher(TGenreDestinataireImp genre, bool v);
  std::uint8_t Mode = 0;  // 0 send only, 1 also print without address, 2 also print for all
  // OK is possible only with at least one kind ticked.
  bool ValidationPossible() const { return coches_ != 0; }
  // Writes the choice; false (nothing written) when nothing is ticked.
  bool Valider();

 private:
  TOptionsCibleEmailZOK& options_;
  bool avecElevesEtResponsables_, avecEquipe_;
  std::uint8_t coches_ = 0;
};

// The period selection window: the periods of the base (the whole year left out) ticked when
// all their weeks are in the given set; OK gives the weeks of the periods ticked within the
// school year, the given set again when none is ticked.
class TModeleSelectionPeriodes {
 public:
  TModeleSelectionPeriodes(std::vector<TPeriodeFicheEmploi> periodes, const TypeDomaineHebdomadaire& annee,
                           const TypeDomaineHebdomadaire& semaines);
  const std::vector<TPeriodeFicheEmploi>& Periodes() const { return periodes_; }
  bool Coche(std::size_t i) const { return coches_.at(i); }
  void Cocher(std::size_t i, bool v) { coches_.at(i) = v; }
  TypeDomaineHebdomadaire Semaines() const;

 private:
  std::vector<TPeriodeFicheEmploi> periodes_;
  std::vector<bool> coches_;
  TypeDomaineHebdomadaire annee_, donnees_;
};

}  // namespace brevanor
