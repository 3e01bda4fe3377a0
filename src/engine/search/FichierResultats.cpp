/*
 * Measures the outcome of a calculation, stores such results in a little-endian binary file and
 * holds them as a table that can be sorted, selected and saved again. The writing helpers and the
 * reader share the same fixed offsets, so both sides must change together. A series keeps its
 * results in memory and rewrites the whole file after each one. The table is filled only from a
 * file read completely; it numbers its rows from 1 in file order, and the numbers survive sorts
 * and deletions.
 */
#include "engine/search/FichierResultats.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "engine/constraints/SourceCours.h"
#include "engine/placement/StatistiquesRessources.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Little-endian bytes, written into and read from a buffer.
class TOctetsResultats {
 public:
  explicit TOctetsResultats(std::vector<std::uint8_t>& octets) : Octets(octets) {}
  // The argument's type fixes the width written, which is why the call sites spell out
  // std::uint16_t: a plain int would take four bytes and shift every field after it.
  template <class T>
  void Entier(T valeur) {
    using U = std::make_unsigned_t<T>;
    // The bytes are cut from an unsigned copy, so the sign needs no special case: the 32-bit value
    // -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF.
    const U u = static_cast<U>(valeur);
    for (std::size_t i = 0; i < sizeof(T); ++i) Octets.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void Zeros(std::size_t n) { Octets.insert(Octets.end(), n, 0); }

 private:
  std::vector<std::uint8_t>& Octets;
};

// Needs sizeof(T) readable bytes at p. Reading byte by byte asks for no alignment and does not
// depend on the host's byte order: 34 12 read as 16 bits gives 0x34 | 0x12 << 8 = 0x1234.
template <class T>
T resultatsLire(const std::uint8_t* p) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(p[i]) << (8 * i)));
  return static_cast<T>(u);
}

// The order of the calls is the file format. LireFichierResultats expects the magic at offset 0,
// the version at 4, the grid at 10, 12 and 14, the count at 16, the series mark at 66, the name's
// length at 68 and the ranges at 324.
void resultatsDebut(std::vector<std::uint8_t>& octets, const TEnteteResultats& e, std::uint32_t nombre) {
  TOctetsResultats o(octets);
  o.Entier(MagiqueResultats);
  o.Entier(VersionResultats);
  o.Entier(std::uint16_t{0});
  o.Entier(std::uint16_t{3});
  o.Entier(e.PasParJour);
  o.Entier(e.NombreJours);
  o.Entier(e.SequencesParJour);
  o.Entier(nombre);  // the u16 count and the u16 after it, as a series keeps them
  // Fills offsets 20 to 65, which brings the series mark to 66.
  o.Zeros(46);
  o.Entier(std::uint16_t{e.EcritParSerie ? std::uint16_t{1} : std::uint16_t{0}});
  // The name sits in an area of fixed size: a length byte, the characters, then zeros up to the
  // maximum. The ranges therefore start at the same offset whatever the name's length.
  const std::size_t longueur = std::min(e.NomBaseAnsi.size(), LongueurMaxNomBaseResultats);
  octets.push_back(static_cast<std::uint8_t>(longueur));
  octets.insert(octets.end(), e.NomBaseAnsi.begin(), e.NomBaseAnsi.begin() + static_cast<std::ptrdiff_t>(longueur));
  o.Zeros(LongueurMaxNomBaseResultats - longueur);
  for (const TPlageCritere& p : e.Plages)
    for (const std::int32_t v : p) o.Entier(v);
}

// Three 32-bit counts at offsets 0 to 11, nine 64-bit figures at 12 to 83, a 32-bit count at 84,
// then the criteria from 88. A field added or moved here must follow in resultatsDecoder and in
// TailleEnregistrementResultat.
void resultatsEnregistrement(std::vector<std::uint8_t>& octets, const TResultatCalcul& r) {
  TOctetsResultats o(octets);
  o.Entier(r.Echecs);
  o.Entier(r.EchecsSimples);
  o.Entier(r.EchecsComplexes);
  for (const std::int64_t v : {r.TrousProfesseurs, r.TrousClasses, r.IsolesProfesseurs, r.IsolesClasses,
                               r.DemiJourneesStockees, r.TrousDemiHeure, r.TrousUneHeure, r.TrousPlusUneHeure,
                               r.RessourcesMesure1})
    o.Entier(v);
  o.Entier(r.RessourcesAutresMesures);
  for (const std::int32_t v : r.Criteres) o.Entier(v);
}

// Does no bounds check: p must point at a whole record, which the reader ensures by loading all of
// them first.
TResultatCalcul resultatsDecoder(const std::uint8_t* p) {
  TResultatCalcul r;
  r.Echecs = resultatsLire<std::int32_t>(p);
  r.EchecsSimples = resultatsLire<std::int32_t>(p + 4);
  r.EchecsComplexes = resultatsLire<std::int32_t>(p + 8);
  // Same order as the list in resultatsEnregistrement. Figure i is at 12 + 8 * i, so the last one
  // (i = 8) starts at 76 and ends where the field at 84 begins.
  std::int64_t* const grands[] = {&r.TrousProfesseurs, &r.TrousClasses,  &r.IsolesProfesseurs,
                                  &r.IsolesClasses,    &r.DemiJourneesStockees, &r.TrousDemiHeure,
                                  &r.TrousUneHeure,    &r.TrousPlusUneHeure,    &r.RessourcesMesure1};
  for (std::size_t i = 0; i < std::size(grands); ++i) *grands[i] = resultatsLire<std::int64_t>(p + 12 + 8 * i);
  r.RessourcesAutresMesures = resultatsLire<std::int32_t>(p + 84);
  for (std::size_t i = 0; i < r.Criteres.size(); ++i) r.Criteres[i] = resultatsLire<std::int32_t>(p + 88 + 4 * i);
  return r;
}

bool resultatsLireTout(platform::TFlux& flux, std::uint8_t* tampon, std::int64_t taille) {
  return flux.Lire(tampon, taille) == taille;
}

std::string resultatsTraduit(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// The figure a key names.
std::int64_t resultatsFigure(const TResultatCalcul& r, std::size_t cle) {
  // The numbers are positions in NomsClesTriResultats, as NumeroCleTri returns them; reordering
  // that list alone would make a name sort by another figure.
  switch (cle) {
    case 0: return r.Echecs;
    case 1: return r.EchecsSimples;
    case 2: return r.EchecsComplexes;
    case 3: return r.TrousProfesseurs;
    case 4: return r.TrousDemiHeure;
    case 5: return r.TrousUneHeure;
    case 6: return r.TrousPlusUneHeure;
    case 7: return r.IsolesProfesseurs;
    case 8: return r.DemiJournees();
    case 9: return r.TrousClasses;
    case 10: return r.IsolesClasses;
    default: return 0;
  }
}
constexpr std::size_t resultatsCleDemiJournee = 8;

// Keys are the low 32 bits of the figure and are sorted in ascending order. The half-day figure is
// subtracted from the largest signed value so that the highest comes first: 12 gives 2147483635,
// ahead of 10, which gives 2147483637.
std::int32_t resultatsCle(const TResultatCalcul& r, std::size_t cle) {
  const auto bas = static_cast<std::uint32_t>(static_cast<std::uint64_t>(resultatsFigure(r, cle)));
  if (cle == resultatsCleDemiJournee) return static_cast<std::int32_t>(0x7FFFFFFFu - bas);
  return static_cast<std::int32_t>(bas);
}

}  // namespace

TResultatCalcul MesurerResultatCalcul(ISourceStatistiques& source, TStatistiquesMoteur& statistiques,
                                      const TCriteresMultiCalcul& criteres, TMotSemaines semaines) {
  TResultatCalcul r;
  const TEchecsCalcul echecs = CompterEchecsSimplesEtComplexes(source.Source(), StatutEnseignement, semaines);
  r.EchecsSimples = static_cast<std::int32_t>(echecs.Simples);
  r.EchecsComplexes = static_cast<std::int32_t>(echecs.Complexes);
  r.Echecs = r.EchecsSimples + r.EchecsComplexes;
  // The weeks limit only the failure count above; the totals are asked for without them.
  const TTotauxParGenre totaux = statistiques.CalculerToutesStatistiques(source);
  const TTotauxStatistiques& p = totaux[GenreMoteurProfesseur];
  const TTotauxStatistiques& c = totaux[GenreMoteurClasse];
  r.TrousProfesseurs = p[TotalCompteur0];
  r.TrousClasses = c[TotalCompteur0];
  r.IsolesProfesseurs = p[TotalCoursIsoles];
  r.IsolesClasses = c[TotalCoursIsoles];
  r.DemiJourneesStockees = p[TotalMesureDemiJournees];
  // These three are reached by their distance from TotalCompteur0, so the order of the totals'
  // indices matters here.
  r.TrousDemiHeure = p[TotalCompteur0 + 1];
  r.TrousUneHeure = p[TotalCompteur0 + 2];
  r.TrousPlusUneHeure = p[TotalCompteur0 + 3];
  r.RessourcesMesure1 = p[TotalTranche1];
  // Adds the three totals that follow TotalTranche1 in unsigned 32-bit arithmetic, which wraps
  // instead of overflowing. TotalTranche1 itself is kept apart: totals of 9, 4, 0 and 3 give
  // RessourcesMesure1 = 9 and 7 here.
  std::uint32_t autres = 0;
  for (std::size_t t = 1; t <= 3; ++t) autres += static_cast<std::uint32_t>(static_cast<std::uint64_t>(p[TotalTranche1 + t]));
  r.RessourcesAutresMesures = static_cast<std::int32_t>(autres);
  r.Criteres = criteres.Courants();
  return r;
}

std::string TEnteteResultats::NomBase() const { return platform::DepuisAnsi(NomBaseAnsi); }

// Cut twice: by characters first, so that no UTF-8 sequence is split, then by bytes, in case the
// converted text has more bytes than characters.
void TEnteteResultats::DefinirNomBase(std::string_view utf8) {
  NomBaseAnsi = platform::VersAnsi(platform::PremiersCaracteres(utf8, LongueurMaxNomBaseResultats));
  if (NomBaseAnsi.size() > LongueurMaxNomBaseResultats) NomBaseAnsi.resize(LongueurMaxNomBaseResultats);
}

TEnteteResultats EnteteResultatsDeBase(TNetBase* base, const TCriteresMultiCalcul& criteres) {
  TEnteteResultats e;
  const TGrilleSemaine grille = GrilleDeBase(base);
  e.PasParJour = static_cast<std::uint16_t>(grille.PasParJour);
  e.NombreJours = static_cast<std::uint16_t>(grille.NombreJours);
  e.SequencesParJour = static_cast<std::uint16_t>(grille.HeuresParJour());
  if (base != nullptr) e.DefinirNomBase(base->GetChemin());
  e.Plages = criteres.Plages();
  // Marks the header as a series' own; SauverLignes clears the mark for files saved from the
  // table.
  e.EcritParSerie = true;
  return e;
}

// lu is assigned only once everything has been read, so a failure leaves the caller's object as it
// was. Sizes are counted from the stream's current position, not from its start.
TLectureResultats LireFichierResultats(platform::TFlux& flux, TFichierResultats& lu) {
  const std::int64_t position = flux.Position();
  const std::int64_t reste = flux.Taille() - position;
  // The magic, the header and the name, then the version; the ranges; the count against the
  // bytes left before any record is read.
  constexpr std::int64_t avantPlages = 324;
  std::array<std::uint8_t, TailleDebutResultats> debut{};
  if (reste < 4 || !resultatsLireTout(flux, debut.data(), 4)) return TLectureResultats::Illisible;
  // Tested as soon as four bytes are in: a foreign file of 10 bytes is answered MauvaiseVersion,
  // while one of 3 bytes is Illisible.
  if (resultatsLire<std::int32_t>(debut.data()) != MagiqueResultats) return TLectureResultats::MauvaiseVersion;
  if (reste < avantPlages || !resultatsLireTout(flux, debut.data() + 4, avantPlages - 4))
    return TLectureResultats::Illisible;
  // Skips the magic, so entete + 6 is offset 10 of the file and entete + 62 is offset 66. The name
  // and the ranges are addressed from debut instead.
  const std::uint8_t* entete = debut.data() + 4;
  // Comes before the ranges are read, so an old file that stops at 324 bytes still gets the
  // version answer.
  if (resultatsLire<std::uint16_t>(entete) < VersionMinimaleResultats) return TLectureResultats::MauvaiseVersion;
  if (reste < TailleDebutResultats ||
      !resultatsLireTout(flux, debut.data() + avantPlages, TailleDebutResultats - avantPlages))
    return TLectureResultats::Illisible;
  const std::uint16_t nombre = resultatsLire<std::uint16_t>(entete + 12);
  // Only a shortage is refused; bytes left over after the last record are accepted. The check also
  // bounds the buffer allocated below by what the stream really holds.
  if (reste < TailleDebutResultats + TailleEnregistrementResultat * nombre) return TLectureResultats::Illisible;

  TFichierResultats fichier;
  TEnteteResultats& e = fichier.Entete;
  e.PasParJour = resultatsLire<std::uint16_t>(entete + 6);
  e.NombreJours = resultatsLire<std::uint16_t>(entete + 8);
  e.SequencesParJour = resultatsLire<std::uint16_t>(entete + 10);
  e.EcritParSerie = resultatsLire<std::uint16_t>(entete + 62) == 1;
  // The length byte cannot exceed 255, so the name ends at offset 323 at the latest, just before
  // the ranges.
  const std::uint8_t* nom = debut.data() + 68;
  e.NomBaseAnsi.assign(reinterpret_cast<const char*>(nom + 1), nom[0]);
  // Each range takes three 32-bit values: the last value of the second range (i = 1, j = 2) is at
  // 324 + 12 + 8 = 344.
  for (std::size_t i = 0; i < e.Plages.size(); ++i)
    for (std::size_t j = 0; j < 3; ++j) e.Plages[i][j] = resultatsLire<std::int32_t>(debut.data() + 324 + 12 * i + 4 * j);

  std::vector<std::uint8_t> enregistrements(static_cast<std::size_t>(TailleEnregistrementResultat) * nombre);
  if (!resultatsLireTout(flux, enregistrements.data(), static_cast<std::int64_t>(enregistrements.size())))
    return TLectureResultats::Illisible;
  fichier.Resultats.reserve(nombre);
  for (std::size_t i = 0; i < nombre; ++i)
    fichier.Resultats.push_back(resultatsDecoder(enregistrements.data() + TailleEnregistrementResultat * i));
  lu = std::move(fichier);
  return TLectureResultats::Lu;
}

// The count is written as given. The caller must then write at least that many records, or the
// reader refuses the file as too short. A partial write throws.
void EcrireDebutResultats(platform::TFlux& flux, const TEnteteResultats& entete, std::uint32_t nombre) {
  std::vector<std::uint8_t> octets;
  resultatsDebut(octets, entete, nombre);
  if (flux.Ecrire(octets.data(), static_cast<std::int64_t>(octets.size())) != static_cast<std::int64_t>(octets.size()))
    throw platform::EErreurFlux("Erreur d'écriture du flux");
}

// Appends one record at the stream's current position and leaves the count in the start untouched.
void EcrireResultat(platform::TFlux& flux, const TResultatCalcul& resultat) {
  std::vector<std::uint8_t> octets;
  resultatsEnregistrement(octets, resultat);
  if (flux.Ecrire(octets.data(), static_cast<std::int64_t>(octets.size())) != static_cast<std::int64_t>(octets.size()))
    throw platform::EErreurFlux("Erreur d'écriture du flux");
}

// The order of the pointers is the order in the file, and none of them may be null.
std::vector<std::uint8_t> OctetsFichierResultats(const TEnteteResultats& entete,
                                                 const std::vector<const TResultatCalcul*>& resultats) {
  std::vector<std::uint8_t> octets;
  octets.reserve(static_cast<std::size_t>(TailleDebutResultats + TailleEnregistrementResultat * static_cast<std::int64_t>(resultats.size())));
  resultatsDebut(octets, entete, static_cast<std::uint32_t>(resultats.size()));
  for (const TResultatCalcul* r : resultats) resultatsEnregistrement(octets, *r);
  return octets;
}

namespace {
// The name ends with that extension of four upper-case characters, in any case.
bool resultatsFinitPar(std::string_view nom, std::string_view extension) {
  if (nom.size() < extension.size()) return false;
  for (std::size_t i = 0; i < extension.size(); ++i) {
    const char c = nom[nom.size() - extension.size() + i];
    // Only the ASCII letters a to z are raised, whatever the locale, so "essai.res" matches
    // ".RES". The extension itself must be given in upper case.
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != extension[i]) return false;
  }
  return true;
}
}  // namespace

// Gives nothing for an empty folder or a name it refuses. A missing extension is added and never
// substituted: "essai" becomes "essai.RES", "essai.res" stays, and "essai.old" becomes
// "essai.old.RES".
std::optional<TEmplacementResultats> TEmplacementResultats::Depuis(std::string_view dossier, std::string_view nom) {
  if (dossier.empty() || nom.empty() || nom == "." || nom == "..") return std::nullopt;
  // Without the cast, bytes above 0x7F could be negative where char is signed and would be taken
  // for control characters, refusing accented names.
  for (const char c : nom)
    if (static_cast<unsigned char>(c) < 0x20 || CaracteresInterdits.find(c) != std::string_view::npos)
      return std::nullopt;
  std::string n(nom);
  if (!resultatsFinitPar(n, ".RES")) n += ".RES";
  return TEmplacementResultats(std::string(dossier), std::move(n));
}

std::optional<TEmplacementResultats> TEmplacementResultats::PourLecture(std::string_view dossier,
                                                                      std::string_view nom) {
  std::optional<TEmplacementResultats> ou = Depuis(dossier, nom);
  // Depuis has just added ".RES" to such a name, so the given one is put back: "essai.OLD" is read
  // under that very name. The checks of Depuis have still been applied to it.
  if (ou && resultatsFinitPar(nom, ".OLD")) ou->NomRes = std::string(nom);
  return ou;
}

std::string TEmplacementResultats::Chemin() const { return (std::filesystem::path(DossierRes) / NomRes).string(); }

// Only the last extension is replaced: "a.b.RES" gives "a.b.OLD".
std::string TEmplacementResultats::CheminAncien() const {
  std::filesystem::path p = std::filesystem::path(DossierRes) / NomRes;
  p.replace_extension(".OLD");
  return p.string();
}

// The share mode refuses other writers during the read. A file that cannot be opened gets the same
// answer as a truncated one.
TLectureResultats ChargerFichierResultats(const TEmplacementResultats& ou, TFichierResultats& lu) {
  try {
    platform::TFluxFichier flux(ou.Chemin(), platform::ModeFichier::Lecture | platform::ModeFichier::PartageRefusEcriture);
    return LireFichierResultats(flux, lu);
  } catch (const platform::EErreurOuvertureFichier&) {
    return TLectureResultats::Illisible;
  } catch (const platform::EErreurFlux&) {
    return TLectureResultats::Illisible;
  }
}

bool EnregistrerFichierResultats(const TEmplacementResultats& ou, const TEnteteResultats& entete,
                                 const std::vector<const TResultatCalcul*>& resultats) {
  const std::vector<std::uint8_t> octets = OctetsFichierResultats(entete, resultats);
  const std::string_view contenu(reinterpret_cast<const char*>(octets.data()), octets.size());
  return platform::RemplacerFichierSur(ou.Chemin(), contenu, ou.CheminAncien()).Reussi();
}

// An unreadable file gives two messages, the failed opening and then the version one; a wrong
// version gives only the latter, and a successful read none.
std::vector<std::string> MessagesLectureResultats(TLectureResultats issue, std::string_view nom) {
  std::vector<std::string> messages;
  if (issue == TLectureResultats::Lu) return messages;
  if (issue == TLectureResultats::Illisible)
    messages.push_back(resultatsTraduit("WinResulOuvertureDuFichier") + " " + std::string(nom) + " " +
                       resultatsTraduit("WinResulImpossible"));
  messages.push_back(resultatsTraduit("WinResultMauvaiseVersionLectureImpossible"));
  return messages;
}

std::string MessageEcritureResultats() {
  return resultatsTraduit("WinResulEcritureDeLaBase") + " " + resultatsTraduit("WinResulImpossible");
}

TEcritureResultatsSerie::TEcritureResultatsSerie(TEmplacementResultats ou, TEnteteResultats entete)
    : Ou(std::move(ou)), Entete(std::move(entete)) {
  Entete.EcritParSerie = true;
}

// Writes a file without results. Only this write passes the .OLD path, so the rewrites made by
// Ajouter do not put an earlier state of the same series there.
bool TEcritureResultatsSerie::Commencer() {
  Resultats.clear();
  return Ecrire(true);
}

// A result whose write fails is withdrawn, so the next call does not carry it into the file.
bool TEcritureResultatsSerie::Ajouter(const TResultatCalcul& resultat) {
  Resultats.push_back(resultat);
  if (Ecrire(false)) return true;
  Resultats.pop_back();
  return false;
}

// The whole file each time: the path names either the former whole file or the new one.
bool TEcritureResultatsSerie::Ecrire(bool garderAncien) {
  std::vector<const TResultatCalcul*> r;
  r.reserve(Resultats.size());
  for (const TResultatCalcul& x : Resultats) r.push_back(&x);
  const std::vector<std::uint8_t> octets = OctetsFichierResultats(Entete, r);
  const std::string_view contenu(reinterpret_cast<const char*>(octets.data()), octets.size());
  return platform::RemplacerFichierSur(Ou.Chemin(), contenu, garderAncien ? Ou.CheminAncien() : std::string())
      .Reussi();
}

// The comparison is exact, case included.
std::optional<std::size_t> NumeroCleTri(std::string_view nom) {
  for (std::size_t i = 0; i < NomsClesTriResultats.size(); ++i)
    if (NomsClesTriResultats[i] == nom) return i;
  return std::nullopt;
}

// An unknown name gives 0, which a known key can give too; NumeroCleTri tells the two apart.
std::int32_t CleTri(const TResultatCalcul& resultat, std::string_view nom) {
  const std::optional<std::size_t> cle = NumeroCleTri(nom);
  return cle ? resultatsCle(resultat, *cle) : 0;
}

// The table is emptied before the read, so a failed load leaves no rows from the former file.
TLectureResultats TTableResultats::Charger(const TEmplacementResultats& ou) {
  Vider();
  TFichierResultats fichier;
  const TLectureResultats issue = ChargerFichierResultats(ou, fichier);
  if (issue == TLectureResultats::Lu) Remplir(std::move(fichier));
  return issue;
}

void TTableResultats::Remplir(TFichierResultats fichier) {
  Vider();
  EnteteLue = std::move(fichier.Entete);
  Lignes_.reserve(fichier.Resultats.size());
  std::uint32_t numero = 0;
  // Incremented before use: the first row is 1 and no row has number 0.
  for (TResultatCalcul& r : fichier.Resultats) Lignes_.push_back({++numero, std::move(r)});
  EstCharge = true;
  // Vider keeps the two key numbers, so the order chosen earlier applies to the new rows too.
  Trier(NumeroCle1, NumeroCle2);
}

void TTableResultats::Vider() {
  Lignes_.clear();
  EnteteLue = {};
  EstCharge = false;
}

// A number out of range falls back to key 0. The keys are computed once per row and stored, so the
// comparisons of the sort do not work them out again.
void TTableResultats::Trier(std::size_t cle1, std::size_t cle2) {
  NumeroCle1 = cle1 < NomsClesTriResultats.size() ? cle1 : 0;
  NumeroCle2 = cle2 < NomsClesTriResultats.size() ? cle2 : 0;
  for (TLigne& l : Lignes_) {
    l.Cle1 = resultatsCle(l.Resultat, NumeroCle1);
    l.Cle2 = resultatsCle(l.Resultat, NumeroCle2);
  }
  Ordonner();
}

void TTableResultats::Ordonner() {
  // The sort is not stable by itself; the row number as last criterion makes the order repeatable.
  // Rows 3 and 1 with equal keys come out as 1, 3.
  std::ranges::sort(Lignes_, [](const TLigne& a, const TLigne& b) {
    return std::tie(a.Cle1, a.Cle2, a.Numero) < std::tie(b.Cle1, b.Cle2, b.Numero);
  });
}

std::vector<std::uint32_t> TTableResultats::Lignes() const {
  std::vector<std::uint32_t> numeros;
  numeros.reserve(Lignes_.size());
  for (const TLigne& l : Lignes_) numeros.push_back(l.Numero);
  return numeros;
}

// Searches row by row, since the rows stand in sort order and not by number. The pointer goes into
// the table's storage: do not keep it across a load, a sort or a deletion.
const TResultatCalcul* TTableResultats::Resultat(std::uint32_t numero) const {
  const auto it = std::ranges::find(Lignes_, numero, &TLigne::Numero);
  return it != Lignes_.end() ? &it->Resultat : nullptr;
}

// An unknown number is ignored.
void TTableResultats::Selectionner(std::uint32_t numero, bool selectionne) {
  const auto it = std::ranges::find(Lignes_, numero, &TLigne::Numero);
  if (it != Lignes_.end()) it->Selectionnee = selectionne;
}

bool TTableResultats::EstSelectionne(std::uint32_t numero) const {
  const auto it = std::ranges::find(Lignes_, numero, &TLigne::Numero);
  return it != Lignes_.end() && it->Selectionnee;
}

void TTableResultats::SelectionnerTout() {
  for (TLigne& l : Lignes_) l.Selectionnee = true;
}

// The numbers come in the current sort order, not ascending.
std::vector<std::uint32_t> TTableResultats::Selection() const {
  std::vector<std::uint32_t> numeros;
  for (const TLigne& l : Lignes_)
    if (l.Selectionnee) numeros.push_back(l.Numero);
  return numeros;
}

// The rows left keep their numbers: after row 2 of three is removed, 1 and 3 remain and
// Resultat(2) gives null.
void TTableResultats::SupprimerSelection() { std::erase_if(Lignes_, [](const TLigne& l) { return l.Selectionnee; }); }

void TTableResultats::SupprimerNonSelectionnes() {
  std::erase_if(Lignes_, [](const TLigne& l) { return !l.Selectionnee; });
}

bool TTableResultats::Sauver(const TEmplacementResultats& ou) const { return SauverLignes(ou, false); }

bool TTableResultats::SauverSelection(const TEmplacementResultats& ou) const { return SauverLignes(ou, true); }

// Rows are written in the current sort order, so a later load renumbers them: row 3, if it stands
// first, comes back as row 1. Saving an empty selection writes a file with no results.
bool TTableResultats::SauverLignes(const TEmplacementResultats& ou, bool selectionSeule) const {
  std::vector<const TResultatCalcul*> resultats;
  for (const TLigne& l : Lignes_)
    if (!selectionSeule || l.Selectionnee) resultats.push_back(&l.Resultat);
  // A copy, so that clearing the series mark does not alter the header the table has read.
  TEnteteResultats entete = EnteteLue;
  entete.EcritParSerie = false;
  return EnregistrerFichierResultats(ou, entete, resultats);
}

}  // namespace brevanor
