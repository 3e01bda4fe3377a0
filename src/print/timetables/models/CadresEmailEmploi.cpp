/*
 * Holds the state and rules of three small print dialogs without any window. The header frame
 * edits the bound options directly, so an accepted entry takes effect at once; its current kind
 * selects both the texts edited and the tags that may be inserted. The recipients dialog instead
 * keeps its own ticks and mode, which reach the options only through a successful Valider. The
 * period selection filters its periods once, at construction, and computes the resulting weeks on
 * demand.
 */
#include "print/timetables/models/CadresEmailEmploi.h"

#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {
// Objet and Contenu return references, so they need a string that outlives the call when no
// options are bound.
const std::string vide;
}  // namespace

void TCadreEnTeteEmail::SetOptionsEmail(TOptionsCibleEmailZOK* options) {
  options_ = options;
  const auto g = Genres();
  // With no kind offered, or null options, the earlier kind stays current.
  if (!g.empty()) genre_ = g.front();
}

std::vector<TGenreDestinataireImp> TCadreEnTeteEmail::Genres() const {
  std::vector<TGenreDestinataireImp> r;
  if (options_ == nullptr) return r;
  for (std::uint8_t k = 0; k < NombreGenresDestinataireImp; ++k)
    if ((options_->Proposes & (1u << k)) != 0) r.push_back(static_cast<TGenreDestinataireImp>(k));
  return r;
}

bool TCadreEnTeteEmail::ChoisirGenre(TGenreDestinataireImp genre) {
  // The range is tested before the kind is used as a bit or stored, since Textes() indexes with it
  // unchecked.
  if (options_ == nullptr || genre >= NombreGenresDestinataireImp || (options_->Proposes & BitDestinataire(genre)) == 0) return false;
  genre_ = genre;
  return true;
}

// Dereferences options_ without a test: callers check it first.
TTextesEmailImp& TCadreEnTeteEmail::Textes() const { return options_->Textes[genre_]; }
const std::string& TCadreEnTeteEmail::Objet() const { return options_ != nullptr ? Textes().Objet : vide; }
const std::string& TCadreEnTeteEmail::Contenu() const { return options_ != nullptr ? Textes().Contenu : vide; }

bool TCadreEnTeteEmail::SaisirObjet(const std::string& texte) {
  if (options_ == nullptr || texte.find_first_of("\r\n") != std::string::npos) return false;
  Textes().Objet = texte;
  return true;
}

void TCadreEnTeteEmail::SaisirContenu(const std::string& texte) {
  if (options_ != nullptr) Textes().Contenu = texte;
}

std::vector<TBaliseImp> TCadreEnTeteEmail::BalisesInserables() const {
  std::vector<TBaliseImp> r;
  const std::uint8_t bits = genre_ < NombreGenresDestinataireImp ? Balises[genre_] : 0;
  for (std::uint8_t b = 0; b < NombreBalisesImp; ++b)
    if ((bits & (1u << b)) != 0) r.push_back(static_cast<TBaliseImp>(b));
  return r;
}

bool TCadreEnTeteEmail::InsererBalise(TBaliseImp balise, std::size_t position) {
  if (options_ == nullptr || balise >= NombreBalisesImp || genre_ >= NombreGenresDestinataireImp || (Balises[genre_] & (1u << balise)) == 0)
    return false;
  std::string& c = Textes().Contenu;
  // The position counts bytes and is capped at the end: 50 in a body of 10 bytes appends the tag.
  c.insert(std::min(position, c.size()), TexteBaliseImp(balise));
  return true;
}

bool TCadreEnTeteEmail::VersionImprimable() const { return options_ != nullptr && options_->DocumentImprimable; }
bool TCadreEnTeteEmail::ImageDansMail() const { return options_ != nullptr && options_->ApercuDansEditeur; }
void TCadreEnTeteEmail::CocherVersionImprimable(bool v) {
  if (options_ == nullptr) return;
  options_->DocumentImprimable = v;
  if (!v) options_->ApercuDansEditeur = true;
}
void TCadreEnTeteEmail::CocherImageDansMail(bool v) {
  if (options_ == nullptr) return;
  options_->ApercuDansEditeur = v;
  if (!v) options_->DocumentImprimable = true;
}

void TCadreEnTeteEmail::LireProprietes(const TProprietes& sac) {
  const std::int32_t g = sac.LireEntier("FrameEnTeteEmail.Onglet", genre_);
  // The options must be bound first, because ChoisirGenre refuses everything without them. A
  // stored kind that is no longer offered leaves the current one in place.
  if (g >= 0 && g < NombreGenresDestinataireImp) (void)ChoisirGenre(static_cast<TGenreDestinataireImp>(g));
}

void TCadreEnTeteEmail::EcrireProprietes(TProprietes& sac) const {
  sac.Modifier("FrameEnTeteEmail.Onglet", ValeurPropEntier(genre_));
}

TModeleDestinatairesEmail::TModeleDestinatairesEmail(TOptionsCibleEmailZOK& options, bool avecElevesEtResponsables,
                                                     bool avecEquipe)
    : Mode(options.Mode), options_(options), avecElevesEtResponsables_(avecElevesEtResponsables), avecEquipe_(avecEquipe) {
  for (std::uint8_t k = 0; k < NombreGenresDestinataireImp; ++k) {
    const auto g = static_cast<TGenreDestinataireImp>(k);
    // A kind ticked in the options but not proposed here starts unticked, so Valider removes it
    // from the options.
    if (Propose(g) && (options.Destinataires() & BitDestinataire(g)) != 0) coches_ |= BitDestinataire(g);
  }
}

bool TModeleDestinatairesEmail::Propose(TGenreDestinataireImp genre) const {
  if (genre >= NombreGenresDestinataireImp || (options_.Proposes & BitDestinataire(genre)) == 0) return false;
  if ((genre == destEleves || genre == destResponsables) && !avecElevesEtResponsables_) return false;
  return true;
}

void TModeleDestinatairesEmail::Cocher(TGenreDestinataireImp genre, bool v) {
  if (!Propose(genre)) return;
  if (v) coches_ |= BitDestinataire(genre);
  else coches_ = static_cast<std::uint8_t>(coches_ & ~BitDestinataire(genre));
}

bool TModeleDestinatairesEmail::Valider() {
  if (!ValidationPossible()) return false;
  options_.SetDestinataires(coches_);
  // Mode is a public field, so a value above 2 is stored as 0.
  options_.Mode = Mode <= 2 ? Mode : 0;
  return true;
}

TModeleSelectionPeriodes::TModeleSelectionPeriodes(std::vector<TPeriodeFicheEmploi> periodes,
                                                   const TypeDomaineHebdomadaire& annee,
                                                   const TypeDomaineHebdomadaire& semaines)
    : annee_(annee), donnees_(semaines) {
  for (TPeriodeFicheEmploi& p : periodes) {
    // An empty period would pass the inclusion test below for any set and always start ticked.
    if (p.Semaines == TypeDomaineHebdomadaire::AnneeEntiere() || p.Semaines.EstVide()) continue;
    // Weeks 1 to 4 start ticked when the given set is 1 to 10, but not when it is 1 to 3. Both
    // vectors grow together, so one index serves both.
    coches_.push_back((p.Semaines & semaines) == p.Semaines);
    periodes_.push_back(std::move(p));
  }
}

TypeDomaineHebdomadaire TModeleSelectionPeriodes::Semaines() const {
  TypeDomaineHebdomadaire r;
  bool une = false;
  for (std::size_t i = 0; i < periodes_.size(); ++i)
    if (coches_[i]) r = r | periodes_[i].Semaines, une = true;
  // Ticked periods lying wholly outside the year give an empty set, not the given one; the given
  // set is returned without being cut to the year.
  return une ? (r & annee_) : donnees_;
}

}  // namespace brevanor
