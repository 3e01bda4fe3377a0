/*
 * Reads delimited text for imports and writes delimited or fixed-width text for exports. On import
 * the reader finds the encoding from the first bytes, checks the whole text, then hands out lines
 * as UTF-8; the source splits each line and passes its values by position to the correspondence.
 * Recommencer must come before the check and the reading, since it sets the encoding, the start
 * offset and the buffer state. The reading methods share one stream position, so the full walks
 * put it back when done. Exports join the field values into a line and append it in the ANSI code
 * page.
 */
#include "exchange/columns/SourcesTexte.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/MethodesChaine.h"
#include "core/objects/Traduction.h"
#include "platform/FichiersPartages.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ImportApresFin{"ImportExport_RS_ImportApresFin",
                                               "Import demandé après fin des données"};
constexpr TChaineDeRessource RS_LigneTropLongue{"ImportExport_RS_LigneTropLongue", "Ligne %d trop longue"};
constexpr TChaineDeRessource RS_FichierTropVolumineux{
    "ImportExport_RS_FichierTropVolumineux", "Le fichier dépasse la taille maximale de %d Mo."};

constexpr TChaineDeRessource RS_FichierVide{"ImportExport_RS_FichierVide", "Le fichier est vide."};
constexpr TChaineDeRessource RS_FichierNonTexte{"ImportExport_RS_FichierNonTexte",
                                                "Le fichier n'est pas un fichier texte."};
constexpr TChaineDeRessource RS_Utf8Invalide{"ImportExport_RS_Utf8Invalide",
                                             "Ligne %d : l'octet %d n'est pas de l'UTF-8 valide."};
constexpr TChaineDeRessource RS_Utf16Invalide{"ImportExport_RS_Utf16Invalide",
                                              "Ligne %d : l'octet %d n'est pas de l'UTF-16 valide."};
constexpr TChaineDeRessource RS_CaractereControle{"ImportExport_RS_CaractereControle",
                                                  "Ligne %d : caractère de contrôle (code %d) refusé."};

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

// It does not return, so the callers go on without a branch after a refusal.
[[noreturn]] void Refuser(const TChaineDeRessource& texte, std::initializer_list<TArgFormat> valeurs = {}) {
  throw EExceptionFichierRefuse(valeurs.size() == 0 ? TexteRessource(texte) : TexteRessourceFormate(texte, valeurs));
}

// The UTF-16 text of the bytes after the mark decoded to UTF-8; refused at the first unit
// that is not valid (an unpaired surrogate, an odd last byte), with its line and byte.
std::vector<std::uint8_t> DecoderUtf16(platform::TFlux* flux, bool grosBoutiste) {
  // The two bytes of the mark are left out of the size and skipped by the position.
  const std::int64_t taille = flux->Taille() - 2;
  std::string octets(static_cast<std::size_t>(std::max<std::int64_t>(taille, 0)), '\0');
  flux->FixerPosition(2);
  if (!octets.empty() && flux->Lire(octets.data(), taille) != taille) throw platform::EErreurFlux("Erreur de lecture du flux");
  // Joins two bytes into a unit and reads octets[i + 1], so the caller must first know that this
  // byte exists. With the high byte first, 00 41 gives U+0041; with the low byte first, 41 00
  // does.
  const auto unite = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(octets[i]), b = static_cast<unsigned char>(octets[i + 1]);
    return static_cast<char16_t>(grosBoutiste ? (a << 8) | b : (b << 8) | a);
  };
  std::u16string texte;
  texte.reserve(octets.size() / 2);
  std::int32_t ligne = 1;
  std::size_t debutLigne = 0;
  for (std::size_t i = 0; i < octets.size(); i += 2) {
    // The place is counted in bytes within the line, from 1, and without the mark.
    const std::int32_t octet = static_cast<std::int32_t>(i - debutLigne) + 1;
    if (i + 1 >= octets.size()) Refuser(RS_Utf16Invalide, {ligne, octet});
    const char16_t u = unite(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      // A high surrogate needs a low one right after it. The size test comes first because unite(i
      // + 2) reads up to octets[i + 3].
      if (i + 3 >= octets.size() || unite(i + 2) < 0xDC00 || unite(i + 2) > 0xDFFF) Refuser(RS_Utf16Invalide, {ligne, octet});
      texte += u;
      texte += unite(i + 2);
      // With the loop's own step this passes the four bytes of the pair, so the low half is not
      // taken for an unpaired one.
      i += 2;
      continue;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) Refuser(RS_Utf16Invalide, {ligne, octet});
    texte += u;
    // Only CR LF starts a new line in the count, as in LireLigne, so the number in the message
    // matches the lines read.
    if (u == u'\n' && texte.size() >= 2 && texte[texte.size() - 2] == u'\r') {
      ++ligne;
      debutLigne = i + 2;
    }
  }
  const std::string utf8 = platform::DepuisUtf16(texte);
  return {utf8.begin(), utf8.end()};
}

// The length of the valid UTF-8 sequence that starts at p (at most n bytes there); 0 when
// the bytes are not one (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t LongueurUtf8(const unsigned char* p, std::size_t n) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  std::size_t longueur = 0;
  // The range allowed for the second byte, narrowed below for four lead bytes. E0 needs at least
  // A0 and F0 at least 90, or the form is overlong; ED stops at 9F to keep out surrogates, so ED
  // A0 80 (U+D800) is refused; F4 stops at 8F to stay within U+10FFFF.
  unsigned char bas = 0x80, haut = 0xBF;
  // C0 and C1 could only start overlong forms, so they fall to the final refusal.
  if (c >= 0xC2 && c <= 0xDF) {
    longueur = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    longueur = 3;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    longueur = 4;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so p[1] is not read when the bytes are cut short.
  if (n < longueur || p[1] < bas || p[1] > haut) return 0;
  for (std::size_t k = 2; k < longueur; ++k)
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  return longueur;
}

// A byte of the file's start that a text does not hold: a control character but tab, CR and
// LF; in Windows-1252 also the five bytes the code page leaves unassigned.
bool NonImprimable(unsigned char c, bool utf8) {
  if (c == '\t' || c == '\r' || c == '\n') return false;
  if (c < 0x20 || c == 0x7F) return true;
  return !utf8 && (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D);
}

}  // namespace

// --- Reader -----------------------------------------------------------------------------

TTextStreamReader::TTextStreamReader(platform::TFlux* flux, std::int32_t tailleTampon)
    : flux_(flux), lu_(flux), tailleTampon_(std::max<std::int32_t>(tailleTampon, 2)) {
  // The buffer is at least two bytes long because LireLigne steps back over a CR that ends a
  // chunk. With one byte it would read that same CR again without end.
  Recommencer();
}

void TTextStreamReader::VerifierTaille() const {
  // The size is that of the stream being read, so once a UTF-16 file is decoded the limit applies
  // to its UTF-8 form.
  if (Taille() > TailleMaximaleFichierTexte) {
    throw EExceptionFichierTropVolumineux(TexteRessourceFormate(RS_FichierTropVolumineux,
                                                   {static_cast<int>(TailleMaximaleFichierTexte >> 20)}));
  }
}

// Goes back to the first line and works out the encoding again. The decoded copy and the result of
// VerifierTexte survive, so a second pass over the same file repeats neither the decoding nor the
// check.
void TTextStreamReader::Recommencer() {
  VerifierTaille();
  tampon_.clear();
  nombreLectures_ = 0;
  numeroLigne_ = 0;
  tropLongue_ = false;
  utf8_ = false;
  debut_ = 0;
  if (Taille() == 0) {
    finAtteinte_ = true;
    position_ = 0;
    return;
  }
  finAtteinte_ = false;
  // position_ is the place of the next byte in the buffer, counted from 1, and 0 means the end.
  // With the buffer empty, 1 lies beyond it, which makes the first LireLigne load a chunk.
  position_ = 1;
  if (decode_ == nullptr && flux_ != nullptr && flux_->Taille() >= 2) {
    unsigned char marque[2] = {};
    flux_->FixerPosition(0);
    if (flux_->Lire(marque, 2) == 2 && ((marque[0] == 0xFF && marque[1] == 0xFE) || (marque[0] == 0xFE && marque[1] == 0xFF))) {
      // From here on lu_ reads the decoded copy, which this object owns; flux_ stays the caller's
      // stream.
      decode_ = std::make_unique<platform::TFluxMemoire>(DecoderUtf16(flux_, marque[0] == 0xFE));
      lu_ = decode_.get();
    }
  }
  lu_->FixerPosition(0);
  char marque[3] = {};
  if (decode_ != nullptr) {
    // The decoded copy is already UTF-8 and its mark was skipped, so debut_ stays 0.
    utf8_ = true;
  } else if (Taille() >= 3 && lu_->Lire(marque, 3) == 3 && std::string_view(marque, 3) == MarqueUtf8) {
    utf8_ = true;
    debut_ = 3;
  }
  lu_->FixerPosition(debut_);
  // A file that holds only its mark has no line to read.
  if (Taille() == debut_) {
    finAtteinte_ = true;
    position_ = 0;
  }
}

void TTextStreamReader::VerifierTexte() {
  // Only a completed check sets the flag; a refused text is examined again on the next call.
  if (verifie_) return;
  if (flux_ == nullptr || Taille() <= debut_) Refuser(RS_FichierVide);
  const std::int64_t position = lu_->Position();
  // The destructor puts the stream back where it was, also when Refuser throws halfway, so a
  // reading in progress is not disturbed.
  struct TRetour {
    platform::TFlux* flux;
    std::int64_t position;
    ~TRetour() { flux->FixerPosition(position); }
  } retour{lu_, position};
  // The start: no NUL, and at most a tenth of it not printable.
  std::string morceau(64 * 1024, '\0');
  lu_->FixerPosition(debut_);
  const std::int64_t lu = lu_->Lire(morceau.data(), static_cast<std::int64_t>(TailleDebutExamine));
  std::size_t nonImprimables = 0;
  for (std::int64_t i = 0; i < lu; ++i) {
    const auto c = static_cast<unsigned char>(morceau[static_cast<std::size_t>(i)]);
    if (c == 0) Refuser(RS_FichierNonTexte);
    if (NonImprimable(c, utf8_)) ++nonImprimables;
  }
  // Of 1000 bytes, 100 unprintable ones pass here and 101 do not. A smaller share is still refused
  // by the walk below, but with the line and code of the first such byte.
  if (nonImprimables * 10 > static_cast<std::size_t>(std::max<std::int64_t>(lu, 0))) Refuser(RS_FichierNonTexte);
  // The whole text, line by line: valid UTF-8 after its mark, no control character but tab
  // (the only CR and LF those of a CR LF).
  lu_->FixerPosition(debut_);
  std::int32_t ligne = 1;
  std::int64_t octet = 0;  // in the line, from 1
  std::string reste;       // the bytes of a sequence cut by the end of a chunk
  // Kept outside the chunk loop, so a CR that ends one chunk is matched with the LF that starts
  // the next.
  bool apresCR = false;
  for (;;) {
    const std::int64_t n = lu_->Lire(morceau.data(), static_cast<std::int64_t>(morceau.size()));
    // The last turn still runs with an empty chunk, so a sequence cut by the end of the file is
    // reported and not lost.
    const bool fin = n <= 0;
    std::string_view bloc = fin ? std::string_view() : std::string_view(morceau.data(), static_cast<std::size_t>(n));
    // Declared at this level because bloc may point into it until the end of the turn.
    std::string joint;
    if (!reste.empty()) {
      joint = reste + std::string(bloc);
      bloc = joint;
      reste.clear();
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bloc.data());
    for (std::size_t i = 0; i < bloc.size();) {
      const unsigned char c = p[i];
      if (apresCR) {
        apresCR = false;
        if (c != '\n') Refuser(RS_CaractereControle, {ligne, 13});
        ++ligne;
        // The byte count restarts without counting the LF, so the first byte of the next line is
        // number 1.
        octet = 0;
        ++i;
        continue;
      }
      ++octet;
      if (c == '\r') {
        apresCR = true;
        ++i;
        continue;
      }
      // An LF that follows no CR also ends here, reported with code 10.
      if ((c < 0x20 && c != '\t') || c == 0x7F) Refuser(RS_CaractereControle, {ligne, static_cast<std::int32_t>(c)});
      if (!utf8_ || c < 0x80) {
        // Windows-1252: the unassigned bytes stand for control characters.
        if (!utf8_ && NonImprimable(c, false)) Refuser(RS_CaractereControle, {ligne, static_cast<std::int32_t>(c)});
        ++i;
        continue;
      }
      const std::size_t longueur = LongueurUtf8(p + i, bloc.size() - i);
      // A sequence has at most four bytes, so with fewer left the next chunk may complete it. If a
      // chunk ends with E2 82 and the next starts with AC, the two bytes wait in reste and the
      // three are judged together.
      if (longueur == 0 && !fin && bloc.size() - i < 4) {
        reste.assign(bloc.substr(i));
        // The first byte was already counted and will be counted again with the next chunk.
        --octet;
        break;
      }
      if (longueur == 0) Refuser(RS_Utf8Invalide, {ligne, static_cast<std::int32_t>(octet)});
      // U+0080 to U+009F: the control characters of the second set.
      if (c == 0xC2 && p[i + 1] <= 0x9F) Refuser(RS_CaractereControle, {ligne, static_cast<std::int32_t>(p[i + 1])});
      // The lead byte is already counted; a three-byte sequence adds two more.
      octet += static_cast<std::int64_t>(longueur) - 1;
      i += longueur;
    }
    if (fin) break;
  }
  // A CR as the very last byte has no following byte to reveal it inside the loop.
  if (apresCR) Refuser(RS_CaractereControle, {ligne, 13});
  verifie_ = true;
}

void TTextStreamReader::Ajouter(std::string_view morceau, std::string& ligne) {
  if (tropLongue_) return;
  if (ligne.size() + morceau.size() > TailleMaximaleLigneTexte) {
    // The text is dropped and its memory released, and later pieces are ignored. LireLigne still
    // runs to the end of the line, so the next call starts on the right one.
    tropLongue_ = true;
    ligne.clear();
    ligne.shrink_to_fit();
    return;
  }
  ligne.append(morceau);
}

// Lines leave the reader as UTF-8: the bytes are moved when they already are, and converted from
// the ANSI code page otherwise.
std::string TTextStreamReader::EnTexte(std::string&& octets) const {
  return utf8_ ? std::move(octets) : platform::DepuisAnsi(octets);
}

// Gathers bytes from one or more buffers until a CR LF or the end, then converts the whole line at
// once, so no character is converted in halves. Called at the end, it gives an empty line and
// leaves the line number alone.
void TTextStreamReader::LireLigne(std::string& ligne) {
  std::string octets;
  tropLongue_ = false;
  bool lue = false;
  while (position_ > 0) {
    if (position_ > tampon_.size()) {
      std::int64_t reste = lu_->Taille() - lu_->Position();
      if (reste <= 0) {
        position_ = 0;
        break;
      }
      std::int64_t n = std::min<std::int64_t>(tailleTampon_, reste);
      // True when this chunk takes all that remains; the CR test below and FinDeFlux both rely on
      // it.
      finAtteinte_ = tailleTampon_ >= reste;
      tampon_.resize(static_cast<std::size_t>(n));
      if (lu_->Lire(tampon_.data(), n) != n) throw platform::EErreurFlux("Erreur de lecture du flux");
      position_ = 1;
      ++nombreLectures_;
    }
    lue = true;
    std::size_t depuis = position_ - 1;
    std::size_t fin = tampon_.find("\r\n", depuis);
    if (fin != std::string::npos) {
      Ajouter(std::string_view(tampon_).substr(depuis, fin - depuis), octets);
      // fin is the index of the CR from 0: two steps pass the CR LF and one more goes to counting
      // from 1. With "ab\r\n", fin is 2 and position_ becomes 5, beyond the four bytes, so the
      // buffer is used up.
      position_ = fin + 3;
      break;
    }
    // A CR at the end of a chunk may be the first half of a CR LF. It is left out and the stream
    // steps back one byte, so the next chunk starts with it and find sees both characters
    // together.
    if (!finAtteinte_ && tampon_.back() == '\r') {
      Ajouter(std::string_view(tampon_).substr(depuis, tampon_.size() - 1 - depuis), octets);
      lu_->Deplacer(-1, platform::TOrigine::Courant);
    } else {
      Ajouter(std::string_view(tampon_).substr(depuis), octets);
    }
    // Marks the buffer as used up, which makes the next turn load another one or stop.
    position_ = tampon_.size() + 1;
  }
  if (lue) ++numeroLigne_;
  ligne = EnTexte(std::move(octets));
}

void TTextStreamReader::EcrireLigne(std::string_view ligne) {
  std::string octets;
  // The line end goes before a new line, not after it, so the last line written has none.
  if (flux_->Taille() > 0) octets = "\r\n";
  octets += platform::VersAnsi(ligne);
  if (flux_->Ecrire(octets.data(), static_cast<std::int64_t>(octets.size())) !=
      static_cast<std::int64_t>(octets.size())) {
    throw platform::EErreurFlux("Erreur d'écriture dans le flux");
  }
}

// The second case ends the text right after a final CR LF, so no empty line is read after it.
bool TTextStreamReader::FinDeFlux() const { return position_ == 0 || (finAtteinte_ && position_ > tampon_.size()); }

std::int64_t TTextStreamReader::Taille() const { return lu_ != nullptr ? lu_->Taille() : 0; }

std::int64_t TTextStreamReader::PositionCourante() const {
  if (lu_ == nullptr) return 0;
  // At the end the full size is given, so that a progress whose maximum is Taille() gets there.
  if (FinDeFlux()) return Taille();
  return debut_ + static_cast<std::int64_t>(position_) + static_cast<std::int64_t>(nombreLectures_ - 1) * tailleTampon_;
}

namespace {

// Walks the stream from the reader's start in chunks and hands every line (the platform's
// splitting) to the visitor, which answers false to stop.
// Only a walk that keeps the lines holds their text; a count drops it as it comes.
template <bool Garder, class F>
void ParcourirLignes(platform::TFlux* flux, std::int64_t debut, F&& visiter) {
  // The position is put back at the end, so counting or loading does not move a reading in
  // progress.
  std::int64_t position = flux->Position();
  flux->FixerPosition(debut);
  std::string morceau(64 * 1024, '\0');
  std::string ligne;
  bool enCours = false, apresCR = false;
  for (;;) {
    std::int64_t lu = flux->Lire(morceau.data(), static_cast<std::int64_t>(morceau.size()));
    if (lu <= 0) break;
    for (std::int64_t i = 0; i < lu; ++i) {
      char c = morceau[static_cast<std::size_t>(i)];
      // The LF of a CR LF is skipped, also when it starts a new chunk. A lone CR or a lone LF ends
      // a line here, unlike in LireLigne.
      if (c == '\n' && apresCR) {
        apresCR = false;
        continue;
      }
      apresCR = c == '\r';
      if (c == '\r' || c == '\n') {
        visiter(std::move(ligne));
        // A moved string has no guaranteed content, so it is emptied before the next line.
        ligne.clear();
        enCours = false;
      } else {
        if constexpr (Garder) ligne += c;
        // Set even when the text is dropped, so that a count includes a last line without a line
        // end: "a\r\nb" has two lines, "a\r\n" has one.
        enCours = true;
      }
    }
  }
  if (enCours) visiter(std::move(ligne));
  flux->FixerPosition(position);
}

}  // namespace

void TTextStreamReader::ChargerDans(std::vector<std::string>& liste) const {
  liste.clear();
  if (lu_ == nullptr) return;
  VerifierTaille();
  ParcourirLignes<true>(lu_, debut_, [&](std::string&& l) { liste.push_back(EnTexte(std::move(l))); });
}

std::int32_t TTextStreamReader::NombreLignes() const {
  if (lu_ == nullptr) return 0;
  VerifierTaille();
  std::int32_t n = 0;
  ParcourirLignes<false>(lu_, debut_, [&](std::string&&) { ++n; });
  return n;
}

// --- Delimited lines --------------------------------------------------------------------

bool DecouperLigneDelimitee(std::string_view ligne, char separateur, std::vector<std::string>& valeurs,
                            std::size_t maximum) {
  // An empty line gives no value at all. With ';' as separator, "a;;b" gives three values, the
  // middle one empty.
  valeurs.clear();
  std::size_t p = 0;
  const std::size_t n = ligne.size();
  while (p < n) {
    // On false, valeurs still holds the values found so far; LireValeurs clears them before it
    // throws.
    if (valeurs.size() >= maximum) return false;
    std::string valeur;
    // A quote opens a quoted value only as its first character; further on in an unquoted value it
    // is plain text. Separators inside quotes belong to the value.
    if (ligne[p] == '"') {
      ++p;
      while (p < n) {
        if (ligne[p] == '"') {
          // Two quotes inside a quoted value stand for one, and the value goes on.
          if (p + 1 < n && ligne[p + 1] == '"') {
            valeur += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        valeur += ligne[p++];
      }
    } else {
      std::size_t debut = p;
      while (p < n && ligne[p] != separateur) ++p;
      valeur.assign(ligne.substr(debut, p - debut));
    }
    valeurs.push_back(std::move(valeur));
    if (p < n && ligne[p] == separateur) {
      ++p;
      // A separator at the very end announces one more, empty value that the loop would not see:
      // "a;" gives "a" and "".
      if (p == n) {
        if (valeurs.size() >= maximum) return false;
        valeurs.emplace_back();
      }
    }
  }
  return true;
}

std::string JoindreLigneDelimitee(const std::vector<std::string>& valeurs, char separateur) {
  // A single empty value is written as two quotes, because an empty line would be read back as no
  // value.
  if (valeurs.size() == 1 && valeurs.front().empty()) return "\"\"";
  std::string ligne;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (i > 0) ligne += separateur;
    const std::string& v = valeurs[i];
    // Quotes are added only when the value holds a quote or the separator. With ';', the value
    // a"b;c is written "a""b;c", which DecouperLigneDelimitee turns back into the same text.
    if (v.find_first_of(std::string{'"', separateur}) == std::string::npos) {
      ligne += v;
      continue;
    }
    ligne += '"';
    for (char c : v) {
      if (c == '"') ligne += '"';
      ligne += c;
    }
    ligne += '"';
  }
  return ligne;
}

std::string AjusterLargeur(std::string_view texte, std::int32_t largeur) {
  // For a width of 5, "Martin" becomes "Marti" and "Al" gets three spaces; a width of zero or less
  // gives an empty text.
  if (largeur <= 0) return {};
  return TMethodesChaine::CompleterAvecEspaces(platform::PremiersCaracteres(texte, static_cast<std::size_t>(largeur)),
                                               largeur);
}

// --- Import source ----------------------------------------------------------------------

BV_DEFINIR_CLASSE(TSourceImportTxt, TSourceImport)

TSourceImportTxt::TSourceImportTxt(platform::TFlux* flux, char separateur, std::int32_t lignesIgnorees)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)),
      Separateur(separateur),
      LignesIgnorees(lignesIgnorees) {
  // A file that is not acceptable text is refused at construction, so no source exists for it.
  Lecteur->VerifierTexte();
}

void TSourceImportTxt::IgnorerLignes() {
  std::string ligne;
  // A file shorter than the lines to skip simply ends up at its end.
  for (std::int32_t i = 0; i < LignesIgnorees && !Lecteur->FinDeFlux(); ++i) Lecteur->LireLigne(ligne);
}

void TSourceImportTxt::Debut() {
  // Locale 1024 loads the fr-FR record, so decimals are read with a comma and dates as dd/mm/yyyy.
  if (reglages_ != nullptr) reglages_->ChoisirReglagesRegionaux(false, 1024);
  Lecteur->Recommencer();
  // Must follow Recommencer, which sets the encoding and the start. The constructor already passed
  // this check, so it returns at once here.
  Lecteur->VerifierTexte();
  if (Progression != nullptr) {
    Progression->DefinirMaximum(Lecteur->Taille());
    Progression->DefinirValeur(0);
  }
  IgnorerLignes();
  // Reset after the skipped lines, which therefore do not count as read.
  LignesLues = 0;
}

bool TSourceImportTxt::LigneDisponible() {
  if (MaximumLignes != -1 && MaximumLignes < LignesLues) return false;
  return !Lecteur->FinDeFlux();
}

void TSourceImportTxt::LireValeurs(std::vector<std::string>& valeurs) {
  std::string ligne;
  Lecteur->LireLigne(ligne);
  // One message serves two cases: a line beyond the maximum length, or more values than the
  // splitter accepts. The line is already consumed, so the next call goes on with the following
  // one.
  if (Lecteur->LigneTropLongue() || !DecouperLigneDelimitee(ligne, Separateur, valeurs)) {
    valeurs.clear();
    throw EExceptionImportExport(TexteRessourceFormate(RS_LigneTropLongue, {Lecteur->NumeroLigne()}));
  }
}

void TSourceImportTxt::ImporterLigne(const TCorrespondanceImport& correspondance) {
  if (!LigneDisponible()) throw EExceptionImportExport(TexteRessource(RS_ImportApresFin));
  // The destructor advances the progress and the count even when reading or converting the line
  // throws, so a refused line counts as read.
  struct TFinLigne {
    TSourceImportTxt& s;
    ~TFinLigne() {
      if (s.Progression != nullptr) s.Progression->DefinirValeur(s.Lecteur->PositionCourante());
      ++s.LignesLues;
    }
  } fin{*this};
  std::vector<std::string> valeurs;
  LireValeurs(valeurs);
  static const std::string vide;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    // The correspondence sets the number of columns: with three columns, the line "a;b" gives the
    // third an empty text, and a fourth value would be ignored. vide is static so that the
    // references have something lasting to bind to.
    const std::string& valeur = i < static_cast<int>(valeurs.size()) ? valeurs[static_cast<std::size_t>(i)] : vide;
    const std::string& nom = i < NombreColonnes() ? Colonnes[static_cast<std::size_t>(i)] : vide;
    correspondance.ImporterColonne(nom, valeur);
  }
}

void TSourceImportTxt::LireColonnes(std::unique_ptr<TCorrespondanceImport>& correspondance) {
  // Reads the first line after the skipped ones to learn how many columns there are. The reader is
  // then past that line, so Debut must run before the import for it to be imported too.
  Lecteur->Recommencer();
  IgnorerLignes();
  // Without a line to read, the columns and the correspondence stay as they were.
  if (Lecteur->FinDeFlux()) return;
  std::vector<std::string> valeurs;
  LireValeurs(valeurs);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (i == 0) {
      // The old columns go only once a first value exists, so an empty line leaves them in place.
      Colonnes.clear();
      if (correspondance == nullptr) {
        correspondance = std::make_unique<TCorrespondanceImport>();
      } else {
        correspondance->Vider();
      }
    }
    // Columns are named by their position from 1, "1", "2" and so on, and start without a field.
    Colonnes.push_back(std::to_string(i + 1));
    correspondance->Associer(Colonnes.back(), nullptr);
  }
}

void TSourceImportTxt::NomColonne(int indice, std::string& nom) const {
  nom = indice >= 0 && indice < NombreColonnes() ? Colonnes[static_cast<std::size_t>(indice)] : std::string();
}

// --- Export sinks -----------------------------------------------------------------------

namespace {

// The name of a column's field, for its head: the head line needs no value, so that it
// never fails for a field that has no record yet.
std::string NomDeColonne(const TCorrespondanceExport& correspondance, int indice) {
  const TChampImportExport* champ = correspondance.Champ(indice);
  return champ != nullptr ? champ->Nom : std::string();
}

}  // namespace

BV_DEFINIR_CLASSE(TSourceExportTxt, TSourceExport)
BV_DEFINIR_CLASSE(TSourceExportTxtColonnesFixes, TSourceExport)

TSourceExportTxt::TSourceExportTxt(platform::TFlux* flux, char separateur)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)), Separateur(separateur) {}

void TSourceExportTxt::Debut(const TCorrespondanceExport& correspondance) {
  if (!AvecEntete) return;
  std::vector<std::string> entetes;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string texte;
    // Only the field's name is used here; no value is exported for the heads.
    EnteteColonne(NomDeColonne(correspondance, i), texte);
    entetes.push_back(std::move(texte));
  }
  Lecteur->EcrireLigne(JoindreLigneDelimitee(entetes, Separateur));
}

void TSourceExportTxt::EcrireLigne(const TCorrespondanceExport& correspondance) {
  std::vector<std::string> valeurs;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string nom, valeur;
    // The columns are taken in the same order as in Debut, so each value stands under its head.
    correspondance.ExporterColonne(i, nom, valeur);
    valeurs.push_back(std::move(valeur));
  }
  Lecteur->EcrireLigne(JoindreLigneDelimitee(valeurs, Separateur));
}

TSourceExportTxtColonnesFixes::TSourceExportTxtColonnesFixes(platform::TFlux* flux)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)) {}

void TSourceExportTxtColonnesFixes::Debut(const TCorrespondanceExport& correspondance) {
  if (!AvecEntete) return;
  std::string ligne;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    const std::string nom = NomDeColonne(correspondance, i);
    std::string texte;
    EnteteColonne(nom, texte);
    // Heads and values take their width from the same LargeurColonne, which keeps the columns
    // aligned.
    ligne += AjusterLargeur(texte, LargeurColonne(nom));
  }
  Lecteur->EcrireLigne(ligne);
}

void TSourceExportTxtColonnesFixes::EcrireLigne(const TCorrespondanceExport& correspondance) {
  std::string ligne;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string nom, valeur;
    correspondance.ExporterColonne(i, nom, valeur);
    // Nothing separates the columns, so the position alone tells them apart; a value wider than
    // its column is cut.
    ligne += AjusterLargeur(valeur, LargeurColonne(nom));
  }
  Lecteur->EcrireLigne(ligne);
}

// --- Output file ------------------------------------------------------------------------

void TFichierSortie::Enregistrer(const std::string& chemin, const std::string& sauvegarde) const {
  // The output has been gathered in memory, and the file at chemin is replaced in one call with
  // the complete bytes.
  const auto& octets = flux_.Octets();
  auto resultat = platform::RemplacerFichierSur(
      chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), sauvegarde);
  // A failed replacement is thrown with the system's error text, so the caller cannot take it for
  // a saved file.
  if (!resultat.Reussi()) throw platform::EErreurFlux(platform::TexteErreurSysteme(resultat.Erreur));
}

}  // namespace brevanor
