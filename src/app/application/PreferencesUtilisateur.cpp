/*
 * Turns the settings kept for a base into a binary record and back. The record is a fixed head
 * (magic word, version, grid summary) followed by blocks, and one ordered list of blocks drives
 * defaults, writing and reading, so the order of that list is the layout of the record. Reading
 * sets the defaults first and then decodes block after block until one fails. Writing builds the
 * record in memory, reads it back as a check, and only then hands the bytes to a stream or a file.
 * The block list is shared state: a block replaced in it affects later reads and writes until the
 * list is restored.
 */
#include "app/application/PreferencesUtilisateur.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "app/application/VersionProgramme.h"
#include "core/objects/Serialisation.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {

namespace {

using TP = TPreferencesUtilisateur;

// The largest settings file read: far above any record this program writes.
constexpr std::uintmax_t preferencesTailleMaxFichier = 64u << 20;

// Made once by serialising a fresh bag. It serves both directions: an empty vector is written as
// these bytes, and a bag read with exactly these bytes becomes an empty vector again.
const std::vector<std::uint8_t>& preferencesSacVide() {
  static const std::vector<std::uint8_t> image = [] {
    platform::TFluxMemoire flux;
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    TSauvegardeurTLV::EcrireTLV(sac.get(), flux);
    return flux.Octets();
  }();
  return image;
}

// The length of the whole bag image at the start of the bytes; 0 when there is none.
std::size_t preferencesLongueurSac(std::span<const std::uint8_t> octets) {
  // A bag carries no length in the record, so its end is found by decoding a copy of the bytes and
  // taking the stream's position. If 100 bytes remain and decoding stops after 40, the result is
  // 40 and the next block starts there.
  try {
    platform::TFluxMemoire flux(std::vector<std::uint8_t>(octets.begin(), octets.end()));
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);  // entries of unknown kinds are dropped, not an error
    return static_cast<std::size_t>(flux.Position());
  } catch (const std::exception&) {
    // A decoding error becomes length 0, which both Sac methods turn into a failure.
    return 0;
  }
}

// The entries' shapes over the record's members.
TBlocPreferences preferencesOctet(std::string nom, std::uint8_t TP::*membre, std::uint8_t defaut,
                                  std::array<std::uint32_t, 4> version = {0, 0, 0, 0}) {
  // The lambdas capture the member pointer and the default by value, so the block stays usable
  // after this function returns. The comma expression gives true because writing a byte has no
  // failure to report.
  return {std::move(nom), [=](TP& p) { p.*membre = defaut; },
          [=](TEcrivainPreferences& e, const TP& p) { return e.Octet(p.*membre), true; },
          [=](TLecteurPreferences& l, TP& p) { return l.Octet(p.*membre); }, version};
}

// The N bytes go into the record raw, with no length before them, so changing N for a member
// shifts the blocks that follow it.
template <std::size_t N>
TBlocPreferences preferencesOctets(std::string nom, std::array<std::uint8_t, N> TP::*membre,
                                   std::array<std::uint32_t, 4> version = {0, 0, 0, 0}) {
  return {std::move(nom), [=](TP& p) { (p.*membre).fill(0); },
          [=](TEcrivainPreferences& e, const TP& p) { return e.Ecrire(p.*membre), true; },
          [=](TLecteurPreferences& l, TP& p) { return l.Lire(p.*membre); }, version};
}

// The content is opaque here: a 32-bit length, then the bytes. The default, an empty vector, takes
// four zero bytes in the record.
TBlocPreferences preferencesBloc(std::string nom, std::vector<std::uint8_t> TP::*membre) {
  return {std::move(nom), [=](TP& p) { (p.*membre).clear(); },
          [=](TEcrivainPreferences& e, const TP& p) { return e.BlocLong(p.*membre), true; },
          [=](TLecteurPreferences& l, TP& p) { return l.BlocLong(p.*membre); }};
}

// Its write can refuse, unlike that of the shapes above: an image that is not exactly one bag
// returns false and ends the record at that point.
TBlocPreferences preferencesSac(std::string nom, std::vector<std::uint8_t> TP::*membre) {
  return {std::move(nom), [=](TP& p) { (p.*membre).clear(); },
          [=](TEcrivainPreferences& e, const TP& p) { return e.Sac(p.*membre); },
          [=](TLecteurPreferences& l, TP& p) { return l.Sac(p.*membre); }};
}

// The record holds neither names nor tags for its blocks, so adding, removing or moving an entry
// here shifts what follows. An added block needs a minimum version, so that records written before
// it are read without it.
std::vector<TBlocPreferences> preferencesBlocsDuProgramme() {
  std::vector<TBlocPreferences> b;
  b.push_back(preferencesOctet("NePasDepositionnerCoursVerrouilles", &TP::NePasDepositionnerCoursVerrouilles, 0));
  b.push_back(preferencesOctet("EtatCoursPosesALaMain", &TP::EtatCoursPosesALaMain, 3));
  b.push_back(preferencesOctet("OptionResolutionEchecs", &TP::OptionResolutionEchecs, 0));
  b.push_back(preferencesOctet("PermettreDeplacementCoursVerrouilles", &TP::PermettreDeplacementCoursVerrouilles, 1));
  b.push_back(preferencesOctets("AffichageFicheCours", &TP::AffichageFicheCours));
  b.push_back({"CleAffichage", [](TP& p) { p.CleAffichage.clear(); },
               [](TEcrivainPreferences& e, const TP& p) {
                 // The limit applies to the ANSI bytes, not to the characters of the key. The
                 // field has a fixed size: one length byte, the text, then zeros; "ABC" gives 3,
                 // 65, 66, 67 and zero padding.
                 std::string ansi = platform::VersAnsi(p.CleAffichage);
                 if (ansi.size() > TP::LongueurMaxCleAffichage) ansi.resize(TP::LongueurMaxCleAffichage);
                 std::array<std::uint8_t, TP::LongueurMaxCleAffichage + 1> champ{};
                 champ[0] = static_cast<std::uint8_t>(ansi.size());
                 std::memcpy(champ.data() + 1, ansi.data(), ansi.size());
                 e.Ecrire(champ);
                 return true;
               },
               [](TLecteurPreferences& l, TP& p) {
                 std::array<std::uint8_t, TP::LongueurMaxCleAffichage + 1> champ{};
                 // A length byte above the maximum would make the string view below run past the
                 // field, so the block is refused.
                 if (!l.Lire(champ) || champ[0] > TP::LongueurMaxCleAffichage) return false;
                 p.CleAffichage = platform::DepuisAnsi(
                     std::string_view(reinterpret_cast<const char*>(champ.data() + 1), champ[0]));
                 return true;
               }});
  b.push_back(preferencesOctet("ConfirmationPropagation", &TP::ConfirmationPropagation, 1));
  b.push_back(preferencesOctet("OptionKit", &TP::OptionKit, 1));
  b.push_back(preferencesOctet("AProposAChaqueEnregistrerSous", &TP::AProposAChaqueEnregistrerSous, 0));
  b.push_back(preferencesOctet("OngletRepartitionServices", &TP::OngletRepartitionServices, 0));
  b.push_back(preferencesOctet("Reserve", &TP::Reserve, 0));
  b.push_back(preferencesOctet("OptionDialogueCours", &TP::OptionDialogueCours, 0));
  b.push_back(preferencesOctets("GenresAffichage", &TP::GenresAffichage));
  b.push_back(preferencesOctets("GenresListes", &TP::GenresListes));
  b.push_back({"ChoixAffichage", [](TP& p) { p.ChoixAffichage = {2, 2, 1}; },
               [](TEcrivainPreferences& e, const TP& p) {
                 for (std::int32_t v : p.ChoixAffichage) e.Entier32(v);
                 return true;
               },
               [](TLecteurPreferences& l, TP& p) {
                 for (std::int32_t& v : p.ChoixAffichage)
                   if (!l.Entier32(v)) return false;
                 return true;
               }});
  b.push_back(preferencesOctet("OptionGrillesAffichees", &TP::OptionGrillesAffichees, 2));
  b.push_back(preferencesOctets("OptionsPlanning", &TP::OptionsPlanning));
  b.push_back(preferencesOctets("OptionsGrilles", &TP::OptionsGrilles));

  b.push_back(preferencesBloc("AffichagePlanning", &TP::AffichagePlanning));
  b.push_back(preferencesBloc("ListeProfesseurs", &TP::ListeProfesseurs));
  b.push_back(preferencesBloc("ColonnesListeCours", &TP::ColonnesListeCours));
  b.push_back(preferencesBloc("CatalogueColonnes", &TP::CatalogueColonnes));
  b.push_back(preferencesOctet("OptionPreparationServices", &TP::OptionPreparationServices, 0));
  b.push_back(preferencesOctet("NommerGroupesCommeImport", &TP::NommerGroupesCommeImport, 0));
  b.push_back(preferencesOctet("NePasDepositionnerRencontresVerrouillees",
                               &TP::NePasDepositionnerRencontresVerrouillees, 0));
  b.push_back(preferencesOctet("PermettreDeplacementRencontresVerrouillees",
                               &TP::PermettreDeplacementRencontresVerrouillees, 1));
  b.push_back(preferencesOctet("EtatRencontresPoseesALaMain", &TP::EtatRencontresPoseesALaMain, 3));
  b.push_back({"ReglagesRencontres", [](TP& p) { p.ReglagesRencontres = {}; },
               [](TEcrivainPreferences& e, const TP& p) { return e.Ecrire(p.ReglagesRencontres.Octets()), true; },
               [](TLecteurPreferences& l, TP& p) {
                 // Only missing bytes fail this block. Its size is fixed, so after refused content
                 // the position is still right for the next block, and DepuisOctets has already
                 // put defaults in the refused parts.
                 std::array<std::uint8_t, TOptionsAffichageRencontre::Taille> octets{};
                 if (!l.Lire(octets)) return false;
                 (void)TOptionsAffichageRencontre::DepuisOctets(octets, p.ReglagesRencontres);
                 return true;
               }});
  b.push_back(preferencesBloc("TransformationCours", &TP::TransformationCours));
  // For each list, a 32-bit count and then pairs of identifier and mark, eight bytes a pair.
  b.push_back({"MarquesExtraction", [](TP& p) { for (auto& l : p.MarquesExtraction) l.clear(); },
               [](TEcrivainPreferences& e, const TP& p) {
                 for (const auto& liste : p.MarquesExtraction) {
                   e.Entier32(static_cast<std::int32_t>(liste.size()));
                   for (const auto& [ident, marque] : liste) e.Entier32(ident), e.Entier32(marque);
                 }
                 return true;
               },
               [](TLecteurPreferences& l, TP& p) {
                 const TContextePreferences& c = l.GetContexte();
                 for (std::size_t n = 0; n < p.MarquesExtraction.size(); ++n) {
                   auto& liste = p.MarquesExtraction[n];
                   liste.clear();
                   std::int32_t nombre = 0;
                   // The count is compared with the bytes left before the loop uses it: with 40
                   // bytes left, a count above 5 is refused.
                   if (!l.Entier32(nombre) || nombre < 0 || static_cast<std::size_t>(nombre) > l.Reste() / 8)
                     return false;
                   for (std::int32_t i = 0; i < nombre; ++i) {
                     std::int32_t ident = 0, marque = 0;
                     if (!l.Entier32(ident) || !l.Entier32(marque)) return false;
                     // The pair has been read before this test, so dropping an unknown identifier
                     // does not disturb the position. Without a callback in the context, every
                     // pair is kept.
                     if (!c.MarqueExiste || c.MarqueExiste(n, ident)) liste.emplace_back(ident, marque);
                   }
                 }
                 return true;
               }});
  b.push_back(preferencesBloc("ReglagesImprimantes", &TP::ReglagesImprimantes));
  b.push_back(preferencesBloc("Courrier", &TP::Courrier));
  b.push_back(preferencesSac("SacMenus", &TP::SacMenus));
  b.push_back(preferencesSac("SacKit", &TP::SacKit));
  b.push_back(preferencesOctet("OptionAffichage", &TP::OptionAffichage, 0));
  b.push_back(preferencesSac("SacCoherenceBase", &TP::SacCoherenceBase));
  b.push_back({"OptionResolveur", [](TP& p) { p.OptionResolveur = 0; },
               [](TEcrivainPreferences& e, const TP& p) { return e.Entier32(p.OptionResolveur), true; },
               [](TLecteurPreferences& l, TP& p) { return l.Entier32(p.OptionResolveur); }});
  b.push_back(preferencesOctet("OptionPartiesClasses", &TP::OptionPartiesClasses, 1));
  {
    // Its read puts 1 back before reading, so a missing byte leaves 1 even if the settings held
    // another value.
    TBlocPreferences option = preferencesOctet("OptionServicesCoeur", &TP::OptionServicesCoeur, 1);
    option.Lire = [](TLecteurPreferences& l, TP& p) {
      p.OptionServicesCoeur = 1;
      return l.Octet(p.OptionServicesCoeur);
    };
    b.push_back(std::move(option));
  }
  b.push_back(preferencesOctet("NePasAnnulerCoursGenants", &TP::NePasAnnulerCoursGenants, 0));
  {
    TBlocPreferences definitions = preferencesBloc("DefinitionsImpression", &TP::DefinitionsImpression);
    definitions.Lire = [](TLecteurPreferences& l, TP& p) {
      if (l.GetContexte().DefinitionsImpressionExistent) return l.BlocLong(p.DefinitionsImpression);
      // When the context says no definitions exist, the block is still read, into a vector that is
      // thrown away; otherwise SacVieScolaire and the others after it would be read from the wrong
      // place.
      std::vector<std::uint8_t> saute;
      return l.BlocLong(saute);
    };
    b.push_back(std::move(definitions));
  }
  b.push_back(preferencesOctets("AffichageVieScolaire", &TP::AffichageVieScolaire, {14, 0, 1, 6}));
  b.push_back(preferencesOctet("OptionMenu", &TP::OptionMenu, 1, {14, 0, 1, 6}));
  b.push_back(preferencesSac("SacVieScolaire", &TP::SacVieScolaire));
  b.push_back({"NiveauxPreparation", [](TP& p) { p.NiveauxPreparation.clear(); },
               [](TEcrivainPreferences& e, const TP& p) {
                 e.Entier32(static_cast<std::int32_t>(p.NiveauxPreparation.size()));
                 for (std::int32_t n : p.NiveauxPreparation) e.Entier32(n);
                 return true;
               },
               [](TLecteurPreferences& l, TP& p) {
                 std::int32_t nombre = 0;
                 if (!l.Entier32(nombre) || nombre < 0 || static_cast<std::size_t>(nombre) > l.Reste() / 4)
                   return false;
                 // The levels are gathered apart and moved in at the end, so a failure halfway
                 // leaves the previous list whole.
                 std::vector<std::int32_t> niveaux;
                 for (std::int32_t i = 0; i < nombre; ++i) {
                   std::int32_t ident = 0;
                   if (!l.Entier32(ident)) return false;
                   if (!l.GetContexte().NiveauExiste || l.GetContexte().NiveauExiste(ident)) niveaux.push_back(ident);
                 }
                 p.NiveauxPreparation = std::move(niveaux);
                 return true;
               }});
  return b;
}

// Low byte first, whatever the host's byte order or the alignment of the address: 258 gives 2, 1,
// 0, 0 and -1 gives four bytes of 255.
void preferencesEcrire32(std::uint8_t* o, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) o[i] = static_cast<std::uint8_t>(u >> (8 * i));
}
// The reverse of preferencesEcrire32; the value is assembled unsigned so that a top byte of 128 or
// more does not overflow a signed shift.
std::int32_t preferencesLire32(const std::uint8_t* o) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(o[i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Built at first use, which avoids depending on the initialisation order of other static objects.
// The reference is mutable so that blocks can be replaced in place.
std::vector<TBlocPreferences>& preferencesRegistre() {
  static std::vector<TBlocPreferences> registre = preferencesBlocsDuProgramme();
  return registre;
}

}  // namespace

// Byte 0 is the flag and bytes 1 to 3 stay zero. Each line then takes eight bytes: shown,
// available, two zeros, and the row on 32 bits. With five lines a grid, Professeurs starts at byte
// 4 and Responsables at 4 + 5 * 8 = 44.
std::array<std::uint8_t, TOptionsAffichageRencontre::Taille> TOptionsAffichageRencontre::Octets() const {
  std::array<std::uint8_t, Taille> o{};
  o[0] = AfficherDesiderata;
  std::size_t position = 4;
  for (const TInfos* infos : {&Professeurs, &Responsables})
    for (const TInfoAffichageRencontre& i : *infos) {
      o[position] = i.Affichee;
      o[position + 1] = i.Disponible;
      preferencesEcrire32(o.data() + position + 4, i.Rang);
      position += 8;
    }
  return o;
}

// The options are reset first, so they are usable whatever the result; false says that at least
// one part was refused and holds its defaults. A wrong size refuses everything.
bool TOptionsAffichageRencontre::DepuisOctets(std::span<const std::uint8_t> octets, TOptionsAffichageRencontre& options) {
  options = {};
  if (octets.size() != Taille) return false;
  const auto booleen = [](std::uint8_t v) { return v <= 1; };
  bool correct = booleen(octets[0]);
  if (correct) options.AfficherDesiderata = octets[0];
  // Each grid on its own: a flag other than 0 or 1, a row outside 0 to 4 or two available
  // lines on one row give that grid's defaults.
  std::size_t position = 4;
  for (TInfos* infos : {&options.Professeurs, &options.Responsables}) {
    TInfos lu{};
    bool grille = true;
    std::uint32_t rangs = 0;
    for (TInfoAffichageRencontre& i : lu) {
      i.Affichee = octets[position];
      i.Disponible = octets[position + 1];
      i.Rang = preferencesLire32(octets.data() + position + 4);
      grille = grille && booleen(i.Affichee) && booleen(i.Disponible) && i.Rang >= 0 &&
               i.Rang < static_cast<std::int32_t>(NombreInfos);
      // Bit n of rangs marks row n as taken by an available line. Available lines on rows 0, 2 and
      // 2 give 1, then 5, and the third finds bit 2 set, so the grid is refused. Lines that are
      // not available may share a row. The range test above comes first, which keeps the shift
      // valid.
      if (grille && i.Disponible == 1) {
        grille = (rangs & (1u << i.Rang)) == 0;
        rangs |= 1u << i.Rang;
      }
      // Advances even once the grid is refused, so that the second grid is still read from its own
      // bytes.
      position += 8;
    }
    if (grille) *infos = lu;
    correct = correct && grille;
  }
  return correct;
}

namespace {

// The minimum version itself counts as present. Writing and reading both use this test, and they
// must agree or the blocks would no longer line up.
bool preferencesPresent(const TBlocPreferences& b, const TVersionLogiciel& version) {
  const auto& m = b.VersionMinimale;
  return !TVersionLogiciel::InferieureA(version, m[0], m[1], m[2], m[3], 4);
}

}  // namespace

// ---------------------------------------------------------------------------

bool TPreferencesUtilisateur::TVersionEcrivain::operator==(const TVersionEcrivain& autre) const {
  // Compares the raw bytes of the version, the form in which the record also stores it.
  return std::memcmp(&Valeur, &autre.Valeur, sizeof Valeur) == 0;
}

// All or nothing: when too few bytes remain, neither the destination nor the position changes. The
// other reads rest on this.
bool TLecteurPreferences::Lire(std::span<std::uint8_t> destination) {
  if (destination.size() > Reste()) return false;
  if (!destination.empty()) std::memcpy(destination.data(), Octets.data() + Position, destination.size());
  Position += destination.size();
  return true;
}

bool TLecteurPreferences::Octet(std::uint8_t& v) { return Lire(std::span<std::uint8_t>(&v, 1)); }

// Low byte first: the bytes 0x34, 0x12 give 0x1234. On failure v keeps its value.
bool TLecteurPreferences::Entier16(std::uint16_t& v) {
  std::array<std::uint8_t, 2> o{};
  if (!Lire(o)) return false;
  v = static_cast<std::uint16_t>(o[0] | (o[1] << 8));
  return true;
}

bool TLecteurPreferences::Entier32(std::int32_t& v) {
  std::array<std::uint8_t, 4> o{};
  if (!Lire(o)) return false;
  // Each byte is widened to unsigned before its shift, since a last byte of 128 or more shifted by
  // 24 would not fit a signed int.
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(o[0]) | (static_cast<std::uint32_t>(o[1]) << 8) |
                                (static_cast<std::uint32_t>(o[2]) << 16) | (static_cast<std::uint32_t>(o[3]) << 24));
  return true;
}

bool TLecteurPreferences::BlocLong(std::vector<std::uint8_t>& bloc) {
  std::int32_t longueur = 0;
  if (!Entier32(longueur)) return false;
  // The length is checked before anything is copied: 100 announced with 60 bytes left is refused,
  // as is a negative length. The four length bytes have been consumed by then.
  if (longueur < 0 || static_cast<std::size_t>(longueur) > Reste()) return false;
  bloc.assign(Octets.begin() + static_cast<std::ptrdiff_t>(Position),
              Octets.begin() + static_cast<std::ptrdiff_t>(Position + static_cast<std::size_t>(longueur)));
  Position += static_cast<std::size_t>(longueur);
  return true;
}

bool TLecteurPreferences::Sac(std::vector<std::uint8_t>& image) {
  const std::size_t longueur = preferencesLongueurSac(Octets.subspan(Position));
  if (longueur == 0) {
    image.clear();
    return false;
  }
  image.assign(Octets.begin() + static_cast<std::ptrdiff_t>(Position),
               Octets.begin() + static_cast<std::ptrdiff_t>(Position + longueur));
  // An empty bag is kept as an empty vector, the same form as the default, so "no bag" has one
  // representation in memory.
  if (image == preferencesSacVide()) image.clear();
  // Uses the decoded length and not the size of the image, which may just have been cleared.
  Position += longueur;
  return true;
}

void TEcrivainPreferences::Entier16(std::uint16_t v) {
  Octet(static_cast<std::uint8_t>(v));
  Octet(static_cast<std::uint8_t>(v >> 8));
}

void TEcrivainPreferences::Entier32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int decalage = 0; decalage < 32; decalage += 8) Octet(static_cast<std::uint8_t>(u >> decalage));
}

// The length goes out as a signed 32-bit value, the form TLecteurPreferences::BlocLong expects.
void TEcrivainPreferences::BlocLong(const std::vector<std::uint8_t>& bloc) {
  Entier32(static_cast<std::int32_t>(bloc.size()));
  Ecrire(bloc);
}

bool TEcrivainPreferences::Sac(const std::vector<std::uint8_t>& image) {
  if (image.empty()) {
    Ecrire(preferencesSacVide());
    return true;
  }
  // The image must be one bag and nothing more. Trailing bytes would be taken for the next block,
  // because the reader finds the end of a bag by decoding it. Nothing is written on refusal.
  if (preferencesLongueurSac(image) != image.size()) return false;
  Ecrire(image);
  return true;
}

// ---------------------------------------------------------------------------

const std::vector<TBlocPreferences>& BlocsPreferences() { return preferencesRegistre(); }

// Replaces the block of the same name where it stands, so its place in the record is kept. An
// unknown name adds nothing and returns false.
bool EnregistrerBlocPreferences(TBlocPreferences bloc) {
  for (TBlocPreferences& b : preferencesRegistre())
    if (b.Nom == bloc.Nom) {
      b = std::move(bloc);
      return true;
    }
  return false;
}

// Drops the replacements made by EnregistrerBlocPreferences.
void RetablirBlocsPreferences() { preferencesRegistre() = preferencesBlocsDuProgramme(); }

// The version becomes the one InitialiserVersion gives, the summary goes to zero, and the blocks
// set the rest, replaced blocks included.
void ValeursParDefautPreferences(TPreferencesUtilisateur& preferences) {
  InitialiserVersion(preferences.Version.Valeur);
  preferences.ResumeGrille = {};
  for (const TBlocPreferences& b : BlocsPreferences()) b.Defaut(preferences);
}

// The version given is both stored in the head and used to choose the blocks, so the record
// matches the version it announces.
std::vector<std::uint8_t> OctetsPreferences(const TPreferencesUtilisateur& preferences,
                                            const TVersionLogiciel& version) {
  TEcrivainPreferences e;
  e.Entier16(TP::MotMagique);
  e.Ecrire(std::span(reinterpret_cast<const std::uint8_t*>(&version), sizeof version));
  std::array<std::uint8_t, TP::TailleResumeGrille> resume{};
  for (std::size_t i = 0; i < preferences.ResumeGrille.size(); ++i) {
    // Each summary value takes two bytes, low byte first: 300 gives 44, then 1.
    resume[2 * i] = static_cast<std::uint8_t>(preferences.ResumeGrille[i]);
    resume[2 * i + 1] = static_cast<std::uint8_t>(preferences.ResumeGrille[i] >> 8);
  }
  e.Ecrire(resume);
  for (const TBlocPreferences& b : BlocsPreferences())
    if (preferencesPresent(b, version) && !b.Ecrire(e, preferences)) break;  // the first failing write stops
  return std::move(e.Octets);
}

// On false the settings are still complete: blocks read before the failure keep their values and
// later ones hold defaults. Bytes left after the last block are ignored.
bool LirePreferencesOctets(std::span<const std::uint8_t> octets, TPreferencesUtilisateur& preferences,
                           const TContextePreferences& contexte) {
  ValeursParDefautPreferences(preferences);
  TLecteurPreferences l(octets, contexte);
  std::uint16_t magique = 0;
  if (!l.Entier16(magique) || magique != TP::MotMagique) return false;
  TVersionLogiciel version{};
  if (!l.Lire(std::span(reinterpret_cast<std::uint8_t*>(&version), sizeof version))) return false;
  // Records of major version 13 or lower are refused before any block is read, so the settings
  // stay at their defaults.
  if (version.Majeure <= 13) return false;
  std::array<std::uint8_t, TP::TailleResumeGrille> resume{};
  if (!l.Lire(resume)) return false;
  // Stored only once the whole head has been read; a refusal before this point leaves the version
  // set by the defaults.
  preferences.Version.Valeur = version;
  l.VersionLue = version;
  for (const TBlocPreferences& b : BlocsPreferences())
    if (preferencesPresent(b, version) && !b.Lire(l, preferences)) return false;
  return true;
}

bool LirePreferences(platform::TFlux& flux, TPreferencesUtilisateur& preferences, const TContextePreferences& contexte) {
  // Reads from the current position to the end of the stream, so the record must be the last thing
  // in it. The size is bounded before the buffer is allocated.
  const std::int64_t reste = flux.Taille() - flux.Position();
  if (reste < 0 || static_cast<std::uintmax_t>(reste) > preferencesTailleMaxFichier) {
    ValeursParDefautPreferences(preferences);
    return false;
  }
  std::vector<std::uint8_t> octets(static_cast<std::size_t>(reste));
  const std::int64_t lus = octets.empty() ? 0 : flux.Lire(octets.data(), reste);
  // A short read keeps the bytes obtained and lets the decoding decide. A negative result counts
  // as no bytes, which then fails on the magic word.
  octets.resize(static_cast<std::size_t>(std::max<std::int64_t>(lus, 0)));
  return LirePreferencesOctets(octets, preferences, contexte);
}

namespace {
// The check reads of EcrirePreferences under way on this thread.
thread_local int preferencesRelectures = 0;
}  // namespace

// Lets a block's read function tell the check made while writing from a real load. The count
// belongs to the calling thread.
bool RelecturePreferencesEnCours() { return preferencesRelectures > 0; }

// Writes in the program's current version, not in preferences.Version, so settings read from an
// older record go out in the current layout. The stream is not touched when the check fails.
bool EcrirePreferences(platform::TFlux& flux, const TPreferencesUtilisateur& preferences) {
  TVersionLogiciel version{};
  InitialiserVersion(version);
  TEcrivainPreferences e;
  e.Octets = OctetsPreferences(preferences, version);
  // A bag that cannot be written cuts the record: the reader's check finds it whole or not.
  TPreferencesUtilisateur relu;
  {
    // The destructor lowers the count even when a block's read throws, and a count, unlike a flag,
    // stays right if such checks nest.
    struct TRelecture {
      TRelecture() { ++preferencesRelectures; }
      ~TRelecture() { --preferencesRelectures; }
    } relecture;
    if (!LirePreferencesOctets(e.Octets, relu)) return false;
  }
  const auto taille = static_cast<std::int64_t>(e.Octets.size());
  // A partial write counts as a failure.
  return flux.Ecrire(e.Octets.data(), taille) == taille;
}

// An empty bag still gives bytes here, the same as preferencesSacVide, not an empty vector.
std::vector<std::uint8_t> ImageSac(const TProprietes& sac) {
  platform::TFluxMemoire flux;
  TSauvegardeurTLV::EcrireTLV(&sac, flux);
  return flux.Octets();
}

// An empty image means an empty bag and succeeds. Otherwise the image must be consumed to its last
// byte.
bool LireImageSac(const std::vector<std::uint8_t>& image, TProprietes& sac) {
  sac.Vider();
  if (image.empty()) return true;
  try {
    platform::TFluxMemoire flux(image);
    (void)TSauvegardeurTLV::LireTLV(sac, flux);  // entries of unknown kinds are dropped
    if (flux.Position() == flux.Taille()) return true;
  } catch (const std::exception&) {
  }
  // Reached after an exception or when bytes are left over; what was decoded is dropped so that
  // the caller does not get half a bag.
  sac.Vider();
  return false;
}

std::string CheminPreferences(const std::string& cheminBase) {
  std::filesystem::path p(cheminBase);
  // Only the last extension is replaced: "a.b.c" becomes "a.b.CFG", and a name without extension
  // gains one.
  p.replace_extension(".CFG");
  return p.string();
}

bool LireFichierPreferences(const std::string& chemin, TPreferencesUtilisateur& preferences,
                            const TContextePreferences& contexte) {
  // Done before the file is looked at, so a missing, unreadable or oversized file leaves defaults.
  ValeursParDefautPreferences(preferences);
  std::error_code ec;
  const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
  if (ec || taille > preferencesTailleMaxFichier) return false;
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return false;
  std::vector<std::uint8_t> octets(static_cast<std::size_t>(taille));
  fichier.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  // If the file yields fewer bytes than its measured size, only those read are decoded.
  octets.resize(static_cast<std::size_t>(fichier.gcount()));
  return LirePreferencesOctets(octets, preferences, contexte);
}

platform::TResultatRemplacement EcrireFichierPreferences(const std::string& chemin,
                                                         const TPreferencesUtilisateur& preferences) {
  platform::TFluxMemoire flux;
  // The record is complete in memory before the file is replaced, so a refused record gives EINVAL
  // and leaves the existing file as it was.
  if (!EcrirePreferences(flux, preferences)) return {EINVAL};
  const auto& o = flux.Octets();
  return platform::RemplacerFichierSur(chemin, std::string_view(reinterpret_cast<const char*>(o.data()), o.size()),
                                       std::string());
}

// ---------------------------------------------------------------------------
// The settings of the application's bases

TPreferencesUtilisateur& TParametresUtilisateurPreferences::Preferences(std::int32_t numeroBase) {
  // Valid numbers run from 0 to Bases.size() - 1; any other throws, and the other methods of this
  // class get their settings through this check.
  if (numeroBase < 0 || static_cast<std::size_t>(numeroBase) >= Bases.size())
    throw std::out_of_range("Paramètres utilisateur : base " + std::to_string(numeroBase));
  return Bases[static_cast<std::size_t>(numeroBase)];
}

void TParametresUtilisateurPreferences::ValeursParDefaut(std::int32_t numeroBase) {
  ValeursParDefautPreferences(Preferences(numeroBase));
}

// A failed read is not reported: the base keeps the blocks that could be read and defaults for the
// rest. Without a stream it gets the defaults.
void TParametresUtilisateurPreferences::Lire(std::int32_t numeroBase, IFormatter* flux) {
  TPreferencesUtilisateur& preferences = Preferences(numeroBase);
  if (flux == nullptr || flux->GetFlux() == nullptr)
    ValeursParDefautPreferences(preferences);
  else
    (void)LirePreferences(*flux->GetFlux(), preferences);
}

void TParametresUtilisateurPreferences::Ecrire(std::int32_t numeroBase, IFormatter* flux) {
  // Failure is thrown here, where Lire stays silent. The tests run left to right, so without a
  // stream this error comes before the base number is checked.
  if (flux == nullptr || flux->GetFlux() == nullptr || !EcrirePreferences(*flux->GetFlux(), Preferences(numeroBase)))
    throw std::runtime_error("Paramètres utilisateur : écriture impossible");
}

}  // namespace brevanor
