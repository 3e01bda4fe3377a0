#include "model/orders/Genres.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Version.h"
#include "core/services/Cryptage.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Fusion.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetGenre, TNetQoZoK)

namespace {

std::vector<const TGenreTable*>& genresListe() {
  // Filled as the kinds' modules start, like the class registry.
  static std::vector<const TGenreTable*> liste;
  return liste;
}

TRoutineComparaison genresComparaison(const TChampGenre& c) {
  switch (c.Forme) {
    case FormeChamp::Entier: return c.Taille == 1 ? &ComparerOctet : (c.Taille == 4 ? &ComparerCardinal : nullptr);
    case FormeChamp::Reference: return &ComparerCardinal;
    case FormeChamp::Reel: return &ComparerReels;
    case FormeChamp::Semaines: return &ComparerDomaine;
    case FormeChamp::Texte: return &ComparerTexteCourt;
    case FormeChamp::Octets: return nullptr;
  }
  return nullptr;
}

// Two short texts holding scrambled logins.
int genresComparerLogin(const void* a, const void* b, std::uint32_t) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  const std::string_view fa(reinterpret_cast<const char*>(x + 1), x[0]), fb(reinterpret_cast<const char*>(y + 1), y[0]);
  if (fa.empty() || fb.empty()) return fa.empty() == fb.empty() ? 0 : (fa.empty() ? -1 : 1);
  return platform::ComparerTexteLocaleCasse(TLogin::ClasseStatique().Decoder(fa), TLogin::ClasseStatique().Decoder(fb));
}

// The compare routine of a column in the order given (nil: the form has no such order).
TRoutineComparaison genresComparaisonSens(const TChampGenre& c, std::uint8_t sens) {
  if (sens == SensCroissant) return genresComparaison(c);
  const bool entier = c.Forme == FormeChamp::Entier || c.Forme == FormeChamp::Reference;
  if (sens == SensDecroissant && entier) return c.Taille == 1 ? &ComparerOctetDecroissant : (c.Taille == 4 ? &ComparerCardinalDecroissant : nullptr);
  if (sens == SensDecroissant && c.Forme == FormeChamp::Reel) return &ComparerReelsDecroissant;
  if (sens == SensSigne && entier && c.Taille == 4) return &ComparerEntierSigne;
  if (sens == SensLogin && c.Forme == FormeChamp::Texte) return &genresComparerLogin;
  return nullptr;
}

std::uint8_t genresSens(const TIndexGenre& i, std::size_t colonne) {
  return colonne < i.Sens.size() ? i.Sens[colonne] : SensCroissant;
}

// The record number of an ident of the referenced kind (versNumero), or the reverse.
bool genresTraduireReference(TNetBase* base, const char* genre, std::uint32_t valeur, bool versNumero,
                             std::uint32_t& sortie) {
  auto* cible = base != nullptr && genre != nullptr ? ConversionDynamique<TNetQo>(base->TableParNom(genre)) : nullptr;
  if (cible == nullptr || cible->Curseur() == nullptr) return false;
  return versNumero ? cible->NumeroDIdent(valeur, sortie) : cible->IdentDeNumero(valeur, sortie);
}

// A reference the layout stores as the record's number (nil layout: none does).
bool genresReferenceParNumero(const TFormeAncienne* forme, std::size_t i) {
  return forme != nullptr &&
         std::find(forme->ReferencesParNumero.begin(), forme->ReferencesParNumero.end(), i) !=
             forme->ReferencesParNumero.end();
}

// A number kept as it is when it names a record of the kind.
bool genresNumeroExiste(TNetBase* base, const char* genre, std::uint32_t valeur, std::uint32_t& sortie) {
  auto* cible = base != nullptr && genre != nullptr ? ConversionDynamique<TNetQo>(base->TableParNom(genre)) : nullptr;
  if (cible == nullptr || cible->Curseur() == nullptr || !TypeQo::Existe(cible->Curseur(), valeur)) return false;
  sortie = valeur;
  return true;
}

// The value of the field that chooses a reference's kind (memoire: the record is in memory
// form); 0xFFFFFFFF for a reference without selector.
std::uint32_t genresValeurSelecteur(std::span<const TChampGenre> champs, const TChampGenre& c, const void* article,
                                    bool memoire) {
  if (c.Selecteur < 0 || static_cast<std::size_t>(c.Selecteur) >= champs.size()) return 0xFFFFFFFFu;
  const TChampGenre& s = champs[static_cast<std::size_t>(c.Selecteur)];
  const auto* p = static_cast<const std::uint8_t*>(article) + (memoire ? s.Memoire : s.Reseau);
  std::uint32_t v = 0;
  for (std::uint32_t i = 0; i < s.Octets() && i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

// The wire offset of field I in the layout (nil: the current one); -1 when it has none.
std::int32_t genresDecalage(const TGenreTable& g, const TFormeAncienne* f, std::size_t i) {
  if (f == nullptr) return static_cast<std::int32_t>(g.Champs[i].Reseau);
  return i < f->Decalages.size() ? f->Decalages[i] : -1;
}

// The value of selector field I in a wire record of the layout (0 when the layout lacks it).
std::uint32_t genresSelecteurDansForme(const TGenreTable& g, const TFormeAncienne* f, std::size_t i,
                                       const std::uint8_t* reseau) {
  const std::int32_t decalage = genresDecalage(g, f, i);
  if (decalage < 0) return 0;
  std::uint32_t v = 0;
  for (std::uint32_t k = 0; k < g.Champs[i].Octets() && k < 4; ++k)
    v |= static_cast<std::uint32_t>(reseau[static_cast<std::uint32_t>(decalage) + k]) << (8 * k);
  return v;
}

// The width of text field I in the layout: its own, or its room up to the next field.
std::uint32_t genresLargeur(const TGenreTable& g, const TFormeAncienne* f, std::size_t i) {
  const TChampGenre& c = g.Champs[i];
  if (f == nullptr || c.Forme != FormeChamp::Texte) return c.Taille;
  const std::int32_t debut = f->Decalages[i];
  std::uint32_t fin = f->TailleReseau;
  for (std::int32_t d : f->Decalages)
    if (d > debut && static_cast<std::uint32_t>(d) < fin) fin = static_cast<std::uint32_t>(d);
  return std::min<std::uint32_t>(c.Taille, fin - static_cast<std::uint32_t>(debut) - 1);
}

// One direction of the conversion: from the source's offsets to the destination's, the
// references translated. The record is made in a buffer of its own, so that a reference
// of the kind to itself cannot disturb a destination that is the table's own buffer. The
// wire side has the layout given (nil: the current one); a field it lacks reads as zero
// (a reference as its none value), and a text is held to the layout's width.
bool genresConvertir(const TGenreTable& g, TNetBase* base, const void* source, void* destination, bool versMemoire,
                     std::string* echec, const TFormeAncienne* forme = nullptr,
                     std::vector<std::string>* referencesInvalides = nullptr, bool tronquerTextes = false) {
  const auto* s = static_cast<const std::uint8_t*>(source);
  const std::uint32_t tailleReseau = forme != nullptr ? forme->TailleReseau : g.TailleReseau;
  std::vector<std::uint8_t> d(versMemoire ? g.TailleMemoire : tailleReseau, 0);
  if (versMemoire && g.PositionGardeeALaLecture && d.size() >= 4) std::memcpy(d.data(), destination, 4);
  bool ok = true;
  const auto echouer = [&](std::string texte) {
    if (ok && echec != nullptr) *echec = std::move(texte);
    ok = false;
  };
  for (std::size_t i = 0; i < g.Champs.size(); ++i) {
    const TChampGenre& c = g.Champs[i];
    const std::int32_t decalage = genresDecalage(g, forme, i);
    if (decalage < 0) {
      if (versMemoire && c.Forme == FormeChamp::Reference) std::memcpy(d.data() + c.Memoire, &c.Aucun, 4);
      continue;
    }
    const std::uint8_t* de = s + (versMemoire ? static_cast<std::uint32_t>(decalage) : c.Memoire);
    std::uint8_t* vers = d.data() + (versMemoire ? c.Memoire : static_cast<std::uint32_t>(decalage));
    switch (c.Forme) {
      case FormeChamp::Texte: {
        // A length is never trusted: past the width it is refused, or, for a record read
        // from the base file (kept whatever it holds), held to the width.
        const std::uint32_t largeur = genresLargeur(g, forme, i);
        if (de[0] > (versMemoire ? largeur : c.Taille) && !(versMemoire && tronquerTextes)) {
          echouer(Formater("%s : texte trop long", {c.Nom}));
          break;
        }
        // Written in an older layout, a text is held to that layout's width.
        const std::uint8_t longueur = static_cast<std::uint8_t>(std::min<std::uint32_t>(de[0], std::min(largeur, c.Taille)));
        vers[0] = longueur;
        std::memcpy(vers + 1, de + 1, longueur);
        break;
      }
      case FormeChamp::Reference: {
        std::uint32_t v = 0;
        std::memcpy(&v, de, 4);
        const char* cible = GenreDeReferenceDans(g, base, c, source, !versMemoire);
        std::uint32_t selecteur = genresValeurSelecteur(g.Champs, c, source, !versMemoire);
        if (versMemoire && forme != nullptr && c.Selecteur >= 0 &&
            static_cast<std::size_t>(c.Selecteur) < g.Champs.size()) {
          // Read from an older layout, the selector sits at that layout's offset, and a layout
          // without it chooses by 0, as every field it lacks reads.
          selecteur = genresSelecteurDansForme(g, forme, static_cast<std::size_t>(c.Selecteur), s);
          cible = selecteur < c.GenresSelon.size() ? c.GenresSelon[selecteur] : nullptr;
          if (c.BrutSansTable && cible != nullptr && TableDuGenre(base, cible) == nullptr) cible = nullptr;
        }
        if (forme != nullptr && c.Selecteur >= 0 && !forme->GenresSelon.empty())
          cible = selecteur < forme->GenresSelon.size() ? forme->GenresSelon[selecteur] : nullptr;
        if (cible == nullptr && c.BrutHorsSelection) {
          std::memcpy(vers, &v, 4);
          break;
        }
        if (cible == nullptr && c.EchecHorsSelection != nullptr) {
          echouer(c.EchecHorsSelection);
          break;
        }
        if (v == c.Aucun && c.AucunInconvertible && (versMemoire || !c.AucunEcrit)) {
          const char* texte = c.Echec != nullptr ? c.Echec : c.Nom;
          if (referencesInvalides == nullptr)
            echouer(texte);
          else if (g.ReferenceInvalideAdmise == nullptr || !g.ReferenceInvalideAdmise(i, source))
            referencesInvalides->emplace_back(texte);
        } else if (v != c.Aucun) {
          std::uint32_t traduit = 0;
          if (!genresReferenceParNumero(forme, i) ? !genresTraduireReference(base, cible, v, versMemoire, traduit)
                                                  : !genresNumeroExiste(base, cible, v, traduit)) {
            const char* texte = c.Echec != nullptr ? c.Echec : c.Nom;
            const std::uint32_t selon = selecteur;
            if (versMemoire && selon < c.EchecsSelon.size() && c.EchecsSelon[selon] != nullptr)
              texte = c.EchecsSelon[selon];
            if (versMemoire && forme != nullptr && selon < forme->EchecsSelon.size() &&
                forme->EchecsSelon[selon] != nullptr)
              texte = forme->EchecsSelon[selon];
            // Read from the base file, the record is kept with the reference at none.
            if (referencesInvalides == nullptr)
              echouer(texte);
            else if (g.ReferenceInvalideAdmise == nullptr || !g.ReferenceInvalideAdmise(i, source))
              referencesInvalides->emplace_back(texte);
            traduit = c.Aucun;
          }
          v = traduit;
        }
        std::memcpy(vers, &v, 4);
        break;
      }
      default:
        std::memcpy(vers, de, c.Octets());
    }
  }
  if (versMemoire && forme != nullptr && forme->Completer != nullptr) forme->Completer(d.data());
  std::memcpy(destination, d.data(), d.size());
  return ok;
}

bool genresReference(const TGenreTable& g, std::string_view nom) {
  return std::any_of(g.Champs.begin(), g.Champs.end(),
                     [&](const TChampGenre& c) {
                       // A working field (an order's parameter) is never read from the file.
                       return c.Forme == FormeChamp::Reference && c.Reseau != SansReseau &&
                              ((c.Genre != nullptr && nom == c.Genre) ||
                               std::any_of(c.GenresSelon.begin(), c.GenresSelon.end(),
                                           [&](const char* n) { return n != nullptr && nom == n; }));
                     });
}

// The registered kinds by name (the first of a name, as GenreParNom finds it).
std::unordered_map<std::string_view, const TGenreTable*> genresParNom() {
  std::unordered_map<std::string_view, const TGenreTable*> genres;
  for (const TGenreTable* g : genresListe()) genres.emplace(g->Nom, g);
  return genres;
}

// Each table read after the tables of the kinds it refers to. Placing a new kind before its
// first referrer is not enough when that referrer was registered before a kind the new one
// refers to: the registry is put in a stable order where every kind comes after the kinds it
// names (a cycle of references keeps the order it had). The kinds each kind names are
// gathered once, as positions in the registry, so that the order costs the fields of the
// kinds and not their square.
void genresOrdonnerLecture() {
  TRegistreGenresTables& registre = RegistreGenresTables();
  const std::vector<TDeclarationGenreTable>& liste = registre.Declarations();
  std::unordered_map<std::string_view, std::vector<std::size_t>> positions;
  for (std::size_t j = 0; j < liste.size(); ++j) positions[liste[j].Nom].push_back(j);
  const auto genres = genresParNom();
  std::vector<std::vector<std::size_t>> nommes(liste.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const auto g = genres.find(liste[i].Nom);
    if (g == genres.end()) continue;
    auto nommer = [&](const char* nom) {
      if (nom == nullptr) return;
      if (auto p = positions.find(nom); p != positions.end())
        for (std::size_t j : p->second)
          if (j != i) nommes[i].push_back(j);
    };
    for (const TChampGenre& c : g->second->Champs) {
      // A working field (an order's parameter) is never read from the file.
      if (c.Forme != FormeChamp::Reference || c.Reseau == SansReseau) continue;
      nommer(c.Genre);
      for (const char* n : c.GenresSelon) nommer(n);
    }
    std::sort(nommes[i].begin(), nommes[i].end());
    nommes[i].erase(std::unique(nommes[i].begin(), nommes[i].end()), nommes[i].end());
  }
  std::vector<std::size_t> ordre;
  ordre.reserve(liste.size());
  std::vector<std::uint8_t> etat(liste.size(), 0);  // 0 not seen, 1 being placed, 2 placed
  std::function<void(std::size_t)> placer = [&](std::size_t i) {
    if (etat[i] != 0) return;
    etat[i] = 1;
    for (std::size_t j : nommes[i]) placer(j);
    etat[i] = 2;
    ordre.push_back(i);
  };
  for (std::size_t i = 0; i < liste.size(); ++i) placer(i);
  registre.Ordonner(ordre);
}

TNetGenre& genresTable(TNetQo* t) { return *static_cast<TNetGenre*>(t); }

bool genresVersMemoire(TNetQo* t, const void* reseau, void* memoire, std::int32_t drapeau) {
  std::string echec;
  TNetGenre& table = genresTable(t);
  table.ReferencesInvalidesLues().clear();
  const bool garder = drapeau == TNetQo::DrapeauLectureFichier && table.Genre().GarderSurReferenceInvalide;
  const bool ok = genresConvertir(table.Genre(), t->GetBase(), reseau, memoire, true, &echec, table.Forme(),
                                  garder ? &table.ReferencesInvalidesLues() : nullptr,
                                  drapeau == TNetQo::DrapeauLectureFichier);
  genresTable(t).NoterEchec(std::move(echec));
  return ok;
}

bool genresVersReseau(TNetQo* t, const void* memoire, void* reseau, std::int32_t) {
  std::string echec;
  const bool ok =
      genresConvertir(genresTable(t).Genre(), t->GetBase(), memoire, reseau, false, &echec, genresTable(t).Forme());
  genresTable(t).NoterEchec(std::move(echec));
  return ok;
}

TResultat* genresDeclarer(TNetQo* t) {
  const TGenreTable& g = genresTable(t).Genre();
  CreerTableDuGenre(g, *t->CelluleCurseur(), true);
  if (g.ApresDeclaration != nullptr) g.ApresDeclaration(&genresTable(t));
  return nullptr;
}

}  // namespace

void CreerTableDuGenre(const TGenreTable& g, void*& q, bool identUnique) {
  std::int32_t nombre = 2;
  for (const TIndexGenre& i : g.Index) nombre = std::max(nombre, i.Numero);
  TypeQo::CreerTable(q, 0, static_cast<std::int32_t>(g.TailleMemoire), nombre);
  auto* tampon = static_cast<std::uint8_t*>(q);
  TypeQo::DeclarerIndex(q, 1, 1, identUnique ? 1 : 0);
  TypeQo::DeclarerColonneIndex(q, 1, 1, tampon + 4, 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(q, 2, 1, 0);
  TypeQo::DeclarerColonneIndex(q, 2, 1, tampon, 4, &ComparerEntierSigne);
  for (const TIndexGenre& i : g.Index) {
    TypeQo::DeclarerIndex(q, i.Numero, static_cast<std::int32_t>(i.Champs.size()), i.Unique ? 1 : 0);
    std::int32_t colonne = 1;
    for (std::uint8_t n : i.Champs) {
      const TChampGenre& c = g.Champs[n];
      TypeQo::DeclarerColonneIndex(q, i.Numero, colonne, tampon + c.Memoire, c.Octets(),
                                   genresComparaisonSens(c, genresSens(i, static_cast<std::size_t>(colonne - 1))));
      ++colonne;
    }
  }
}

namespace {

bool genresAllerAIdent(TNetQo* t, std::uint32_t ident) {
  TNetQo::FixerIdent(t->Curseur(), ident);
  TypeQo::Chercher(t->Curseur(), 1);
  return QoStatut == SQ_Positionne;
}

bool genresAllerAPosition(TNetQo* t, std::uint32_t position) {
  TNetQo::FixerPosition(t->Curseur(), static_cast<std::int32_t>(position));
  TypeQo::Chercher(t->Curseur(), 2);
  return QoStatut == SQ_Positionne;
}

TResultat* genresApresLecture(TNetQo* t, const void*, void* curseur) {
  TNetGenre& table = genresTable(t);
  const TGenreTable& g = table.Genre();
  const std::vector<std::string> invalides = std::exchange(table.ReferencesInvalidesLues(), {});
  TResultat* apres = g.ApresLecture != nullptr ? g.ApresLecture(&table, TypeQo::ArticleCourant(curseur)) : nullptr;
  if (invalides.empty()) return apres;
  // The references kept at none, one error each under the table's and the reader's names.
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("%s (%s)", {std::string(g.Nom), table.NomLecteur()});
  for (const std::string& texte : invalides) TErreur::AjouterA(brevanor::Creer<TErreur>(texte), erreurs, entete);
  TErreur::AjouterA(apres, erreurs, entete);
  return erreurs;
}

// The table's default content: the kind's default records when it asks for them.
void genresInitialiser(TNetQo* table) {
  auto* t = dynamic_cast<TNetGenre*>(table);
  if (t == nullptr || !t->Genre().DefautsALaCreation || t->Curseur() == nullptr) return;
  for (const TClasseOrdreGenre& ligne : t->Genre().Ordres) {
    if (ligne.Forme != FormeOrdre::ParDefaut) continue;
    TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(t->Genre(), ligne.Nom(), t, 0));
    if (ordre) Liberer(ordre->Executer());  // the result is dropped: the base starts as it can
    return;
  }
}

constexpr TRoutinesNetQo genresRoutines = [] {
  TRoutinesNetQo r;
  r.Initialisation = &genresInitialiser;
  r.ApresLectureArticle = &genresApresLecture;
  r.ConvertionNetQoToQo = &genresVersMemoire;
  r.ConvertionQoToNetQo = &genresVersReseau;
  r.Declaration = &genresDeclarer;
  r.AllerAPosition = &genresAllerAPosition;
  r.AllerAIdent = &genresAllerAIdent;
  return r;
}();

}  // namespace

// ---------------------------------------------------------------------------
// Declarations

const char* GenreDeReference(std::span<const TChampGenre> champs, const TChampGenre& c, const void* article,
                             bool memoire) {
  if (c.Selecteur < 0 || static_cast<std::size_t>(c.Selecteur) >= champs.size()) return c.Genre;
  const std::uint32_t v = genresValeurSelecteur(champs, c, article, memoire);
  return v < c.GenresSelon.size() ? c.GenresSelon[v] : nullptr;
}

std::string TexteBooleenDump(std::uint32_t valeur) { return valeur != 0 ? "True" : "False"; }

std::string BooleenEnChaine(std::uint32_t valeur) { return valeur != 0 ? "vrai" : "faux"; }

std::string MotBooleenDump(std::uint32_t valeur) {
  std::string mot;
  TraduireCle(valeur != 0 ? "WinConst/Vrai" : "WinConst/Faux", mot);
  return mot;
}

const char* GenreDeReferenceDans(const TGenreTable& genre, TNetBase* base, const TChampGenre& c, const void* article,
                                 bool memoire) {
  if (genre.GenreReference != nullptr && c.Genre == nullptr && c.Selecteur < 0)
    return genre.GenreReference(base, c, article, memoire);
  const char* nom = GenreDeReference(genre.Champs, c, article, memoire);
  if (c.BrutSansTable && nom != nullptr && TableDuGenre(base, nom) == nullptr) return nullptr;
  return nom;
}

std::int32_t TGenreTable::Champ(std::string_view nom) const {
  for (std::size_t i = 0; i < Champs.size(); ++i)
    if (nom == Champs[i].Nom) return static_cast<std::int32_t>(i);
  return -1;
}

DroitOrdre DroitDeLigne(const TClasseOrdreGenre& ligne) {
  const TGenreTable* g = ligne.Genre;
  if (g == nullptr) return DroitOrdre::Ecriture;
  if (g->OrdrePropre != nullptr && ligne.Nom() == std::string_view(g->OrdrePropre)) return DroitOrdre::MotDePassePropre;
  return g->Droit;
}

std::string_view TGenreTable::NomGenre() const {
  std::string_view nom = ClasseTable != nullptr ? ClasseTable : Nom;
  if (nom.starts_with("TNet")) nom.remove_prefix(4);
  return nom;
}

std::string TGenreTable::TexteDeSuppression(bool reussie) const {
  if (const char* texte = reussie ? TexteSuppression : TexteSuppressionImpossible) return texte;
  return std::string(reussie ? "Suppression du " : "Suppression impossible pour le ") + std::string(NomGenre());
}

const TFormeAncienne* FormePourEntete(const TGenreTable& genre, const TVersionLogiciel& entete) {
  if (TVersionLogiciel::Egales(entete, TVersionLogiciel{}, 3)) return nullptr;
  const std::uint64_t version = std::uint64_t{entete.Majeure} * 100 + std::min<std::uint32_t>(entete.Mineure, 99);
  const auto avant = [&](const TFormeAncienne& f) {
    if (f.NombresCompares != 0)
      return TVersionLogiciel::InferieureA(entete, f.VersionBorne / 100, f.VersionBorne % 100, f.ReleaseBorne,
                                           f.BuildBorne, f.NombresCompares);
    return version < f.VersionBorne || (version == f.VersionBorne && entete.Release < f.ReleaseBorne);
  };
  const auto plusTot = [](const TFormeAncienne& a, const TFormeAncienne& b) {
    if (a.VersionBorne != b.VersionBorne) return a.VersionBorne < b.VersionBorne;
    if (a.ReleaseBorne != b.ReleaseBorne) return a.ReleaseBorne < b.ReleaseBorne;
    return a.BuildBorne < b.BuildBorne;
  };
  const auto depuis = [&](const TFormeAncienne& f) {
    if (f.DepuisBorne == 0 && f.DepuisRelease == 0 && f.DepuisBuild == 0) return true;
    return !TVersionLogiciel::InferieureA(entete, f.DepuisBorne / 100, f.DepuisBorne % 100, f.DepuisRelease,
                                          f.DepuisBuild, f.NombresCompares != 0 ? f.NombresCompares : 4);
  };
  const TFormeAncienne* choisie = nullptr;
  for (const TFormeAncienne& f : genre.Anciennes)
    if (avant(f) && depuis(f) && (choisie == nullptr || plusTot(f, *choisie))) choisie = &f;
  return choisie;
}

namespace {
// The reader of an older layout is named "<ClasseTable>Avant<bound>", with the bound its name
// shows.
std::string genresNomLecteur(const TGenreTable& genre, const TFormeAncienne& f) {
  std::string nom = genre.ClasseTable != nullptr ? genre.ClasseTable : "";
  return nom + "Avant" + std::to_string(f.BorneDuNom != 0 ? f.BorneDuNom : f.VersionBorne + f.ReleaseBorne);
}
}  // namespace

std::string ClassePourEntete(const TGenreTable& genre, const TVersionLogiciel& entete) {
  std::string nom = genre.ClasseTable != nullptr ? genre.ClasseTable : "";
  const TFormeAncienne* f = FormePourEntete(genre, entete);
  if (genre.SeulementFormesAnciennes) return f != nullptr ? nom : std::string();
  return f != nullptr ? genresNomLecteur(genre, *f) : nom;
}

const TClasseOrdreGenre* TGenreTable::Ordre(std::string_view classe) const {
  for (const TClasseOrdreGenre& o : Ordres)
    if (o.Nom() == classe) return &o;
  return nullptr;
}

std::string DefautDeclaration(const TGenreTable& g) {
  if (g.Nom == nullptr || *g.Nom == 0) return "nom de table vide";
  if (g.TailleMemoire < 8 || g.TailleReseau == 0) return "taille d'article trop petite";
  for (const TChampGenre& c : g.Champs) {
    if (c.Nom == nullptr) return "champ sans nom";
    if (c.Memoire + c.Octets() > g.TailleMemoire || (c.Reseau != SansReseau && c.Reseau + c.Octets() > g.TailleReseau))
      return Formater("%s : hors de l'article", {c.Nom});
    if (c.Forme == FormeChamp::Entier && c.Taille != 1 && c.Taille != 2 && c.Taille != 4)
      return Formater("%s : taille d'entier", {c.Nom});
    if (c.Forme == FormeChamp::Texte && (c.Taille == 0 || c.Taille > 255)) return Formater("%s : largeur", {c.Nom});
    if (c.Forme == FormeChamp::Octets && c.Taille == 0) return Formater("%s : largeur", {c.Nom});
    if (((c.Parametre == ParametreChamp::DateHeure || c.Parametre == ParametreChamp::DureeStockee) &&
         c.Forme != FormeChamp::Reel) ||
        ((c.Parametre == ParametreChamp::Booleen || c.Parametre == ParametreChamp::Entier) &&
         c.Forme != FormeChamp::Entier))
      return Formater("%s : type publié", {c.Nom});
    if (c.Cascade != nullptr) {
      const TClasseOrdreGenre* o = g.Ordre(c.Cascade);
      if (c.Forme != FormeChamp::Reference || c.Genre == nullptr || o == nullptr ||
          !(o->Forme == FormeOrdre::SupprimerTableau || o->Forme == FormeOrdre::Tableau))
        return Formater("%s : cascade", {c.Nom});
    }
    if (c.Forme == FormeChamp::Reference && c.Genre == nullptr && !(g.GenreReference != nullptr && c.Selecteur < 0) &&
        (c.GenresSelon.empty() || c.Selecteur < 0 || static_cast<std::size_t>(c.Selecteur) >= g.Champs.size() ||
         g.Champs[static_cast<std::size_t>(c.Selecteur)].Forme != FormeChamp::Entier))
      return Formater("%s : genre référencé", {c.Nom});
  }
  std::int32_t attendu = 3;
  for (const TIndexGenre& i : g.Index) {
    if (i.Numero != attendu++ || i.Champs.empty() || (!i.Sens.empty() && i.Sens.size() != i.Champs.size()))
      return Formater("index %d", {i.Numero});
    for (std::size_t k = 0; k < i.Champs.size(); ++k)
      if (i.Champs[k] >= g.Champs.size() || genresComparaisonSens(g.Champs[i.Champs[k]], genresSens(i, k)) == nullptr)
        return Formater("index %d", {i.Numero});
  }
  if (g.ChampLibelle >= 0 &&
      (static_cast<std::size_t>(g.ChampLibelle) >= g.Champs.size() || g.Champs[g.ChampLibelle].Forme != FormeChamp::Texte))
    return "champ du libellé";
  if (!g.ParDefaut.empty() && g.ChampLibelle < 0) return "champ du libellé";
  for (const TVerificateurGenre& v : g.Verificateurs) {
    if (v.Champ >= g.Champs.size() || (v.Correct == nullptr && g.Champs[v.Champ].Forme != FormeChamp::Reference))
      return "vérificateur : champ";
    if (v.ClasseSuppression != nullptr) {
      const TClasseOrdreGenre* s = g.Ordre(v.ClasseSuppression);
      if (s == nullptr || !(s->Forme == FormeOrdre::Supprimer || s->Forme == FormeOrdre::Unitaire))
        return Formater("vérificateur : %s", {v.ClasseSuppression});
    }
    if (v.ClasseCorrection == nullptr) continue;
    const TClasseOrdreGenre* o = g.Ordre(v.ClasseCorrection);
    if (o == nullptr || !(o->Forme == FormeOrdre::Supprimer || (o->Forme == FormeOrdre::ModifierChamp && o->Champ == v.Champ)))
      return Formater("vérificateur : %s", {v.ClasseCorrection});
  }
  for (const TClasseOrdreGenre& o : g.Ordres)
    if (o.Forme == FormeOrdre::Table && o.Traiter == nullptr) return Formater("%s : sans traitement", {std::string(o.Nom())});
  for (const TElementDump& e : g.Dump)
    if (e.Format == nullptr || e.Champ >= g.Champs.size()) return "dump : champ";
  if (g.Dump.size() > 61) return "dump : trop d'éléments";
  if (g.ChampVide >= 0 &&
      (static_cast<std::size_t>(g.ChampVide) >= g.Champs.size() || g.Champs[g.ChampVide].Forme != FormeChamp::Texte))
    return "champ de l'article vide";
  for (const TCascadeGenre& c : g.Cascades)
    if (c.Genre == nullptr || c.Champ == nullptr || c.Ordre == nullptr) return "cascade";
  for (const TUtilisationGenre& u : g.Utilisations)
    if (u.Utilise == nullptr && (u.Genre == nullptr || u.Champs.empty())) return "utilisation";
  if (g.Fusion == FusionGenre::ParCle &&
      (std::none_of(g.Index.begin(), g.Index.end(), [](const TIndexGenre& i) { return i.Unique; }) ||
       std::none_of(g.Ordres.begin(), g.Ordres.end(),
                    [](const TClasseOrdreGenre& o) { return o.Forme == FormeOrdre::CreerSurModele; })))
    return "fusion par clé";
  for (const TFormeAncienne& f : g.Anciennes) {
    if (f.NombresCompares != 0 && f.NombresCompares != 1 && f.NombresCompares != 3 && f.NombresCompares != 4)
      return "forme ancienne : nombres comparés";
    if (f.TailleReseau == 0 || f.Decalages.size() != g.Champs.size()) return "forme ancienne";
    for (std::size_t i = 0; i < g.Champs.size(); ++i) {
      const std::int32_t d = f.Decalages[i];
      if (d < 0) continue;
      if (static_cast<std::uint32_t>(d) + g.Champs[i].Octets() > f.TailleReseau && g.Champs[i].Forme != FormeChamp::Texte)
        return Formater("forme ancienne : %s", {g.Champs[i].Nom});
      if (g.Champs[i].Forme == FormeChamp::Texte && static_cast<std::uint32_t>(d) + 1 > f.TailleReseau)
        return Formater("forme ancienne : %s", {g.Champs[i].Nom});
    }
  }
  for (const TClasseOrdreGenre& o : g.Ordres) {
    if (o.Genre != &g) return Formater("%s : genre", {std::string(o.Nom())});
    const bool champ = o.Forme == FormeOrdre::ModifierChamp || o.Forme == FormeOrdre::ModifierChampTableau;
    if (champ && (o.Champ < 0 || static_cast<std::size_t>(o.Champ) >= g.Champs.size()))
      return Formater("%s : champ", {std::string(o.Nom())});
    if (o.Forme == FormeOrdre::Unitaire && o.Traiter == nullptr) return Formater("%s : Traiter", {std::string(o.Nom())});
    if (o.Forme == FormeOrdre::SupprimerTout && o.ClasseUnitaire != nullptr &&
        (g.Ordre(o.ClasseUnitaire) == nullptr || g.Ordre(o.ClasseUnitaire)->Forme != FormeOrdre::SupprimerTableau))
      return Formater("%s : ordre unitaire", {std::string(o.Nom())});
    // An array order of the kind's own work (its Traiter, no unit order) acts on the array whole.
    const bool tableauPropre = o.Forme == FormeOrdre::Tableau && o.Traiter != nullptr && o.ClasseUnitaire == nullptr;
    if (!tableauPropre && (o.Forme == FormeOrdre::SupprimerTableau || o.Forme == FormeOrdre::ModifierChampTableau ||
                           o.Forme == FormeOrdre::Tableau)) {
      const TClasseOrdreGenre* u = o.ClasseUnitaire != nullptr ? g.Ordre(o.ClasseUnitaire) : nullptr;
      const FormeOrdre attendue = o.Forme == FormeOrdre::SupprimerTableau ? FormeOrdre::Supprimer
                                  : o.Forme == FormeOrdre::Tableau      ? FormeOrdre::Unitaire
                                                                        : FormeOrdre::ModifierChamp;
      // An array deletion may also run a deletion of the kind's own (a unit order with its Traiter).
      const bool suppressionPropre = o.Forme == FormeOrdre::SupprimerTableau && u != nullptr &&
                                     u->Forme == FormeOrdre::Unitaire;
      if (u == nullptr || (u->Forme != attendue && !suppressionPropre) ||
          (attendue == FormeOrdre::ModifierChamp && u->Champ != o.Champ))
        return Formater("%s : ordre unitaire", {std::string(o.Nom())});
    }
  }
  return {};
}

bool EnregistrerGenre(const TGenreTable& genre) {
  if (!DefautDeclaration(genre).empty() || GenreParNom(genre.Nom) != nullptr) return false;
  for (const TClasseOrdreGenre& o : genre.Ordres)
    if (TGestionnaireNomsDeClasse::Trouver(o.Nom()) != nullptr) return false;
  genresListe().push_back(&genre);
  // Read before the first kind already registered that refers to it.
  std::string suivant;
  const auto genres = genresParNom();
  for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations()) {
    const auto autre = genres.find(d.Nom);
    if (autre != genres.end() && genresReference(*autre->second, genre.Nom)) {
      suivant = d.Nom;
      break;
    }
  }
  (void)RegistreGenresTables().AjouterAvant({genre.Nom, ".ZOK", &TNetGenre::Fabriquer, genre.IdentsAutomatiques},
                                            suivant);
  genresOrdonnerLecture();
  for (const TClasseOrdreGenre& o : genre.Ordres) EnregistrerClasse(o);
  return true;
}

const std::vector<const TGenreTable*>& GenresEnregistres() { return genresListe(); }

const TGenreTable* GenreParNom(std::string_view nom) {
  for (const TGenreTable* g : genresListe())
    if (nom == g->Nom) return g;
  return nullptr;
}

namespace {
// The table as a table of a kind, kept in the cell its base gave beside it.
[[gnu::noinline]] TNetGenre* genresConvertirTable(TCustomNetTable* table, TNetBase::TDeriveeTable& derivee) {
  derivee.Valeur = ConversionDynamique<TNetGenre>(table);
  derivee.Connue = true;
  return static_cast<TNetGenre*>(derivee.Valeur);
}
}  // namespace

TNetGenre* TableDuGenre(TNetBase* base, std::string_view nom) {
  if (base == nullptr) return nullptr;
  // The conversion of the table found is kept beside its entry until the tables change.
  TNetBase::TDeriveeTable* derivee = nullptr;
  TCustomNetTable* t = base->TableParNom(nom, derivee);
  if (t == nullptr) return nullptr;
  if (derivee->Connue) return static_cast<TNetGenre*>(derivee->Valeur);
  return genresConvertirTable(t, *derivee);
}

TNetGenre* TableDuGenre(TNetBase* base, const TGenreTable& genre) {
  if (base == nullptr) return nullptr;
  const TNetBase::TTableEtDerivee t = base->TableParCle(&genre, genre.Nom);
  if (t.Table == nullptr) return nullptr;
  if (t.Derivee->Connue) return static_cast<TNetGenre*>(t.Derivee->Valeur);
  return genresConvertirTable(t.Table, *t.Derivee);
}

bool ExisteDansGenre(TNetBase* base, std::string_view nom, std::uint32_t numero) {
  TNetGenre* t = TableDuGenre(base, nom);
  return t != nullptr && t->Curseur() != nullptr && t->Existe(numero);
}

bool TraduireReferenceFusion(TNetParametresFusion* parametres, std::string_view genre, std::uint32_t& numero) {
  TNetGenre* source = parametres != nullptr ? TableDuGenre(parametres->BaseSource, genre) : nullptr;
  return source != nullptr && parametres->Correspondances.EstCreee() &&
         parametres->Correspondances.TraduireNumeroFusion(numero, source);
}

std::string LireTexteCourt(const void* champ) {
  const auto* p = static_cast<const std::uint8_t*>(champ);
  return platform::DepuisAnsi(std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
}

void EcrireTexteCourt(void* champ, std::uint32_t largeur, std::string_view texte) {
  std::string ansi = platform::VersAnsi(texte);
  if (ansi.size() > largeur) ansi.resize(largeur);
  auto* p = static_cast<std::uint8_t*>(champ);
  std::memset(p, 0, largeur + 1u);
  p[0] = static_cast<std::uint8_t>(ansi.size());
  std::memcpy(p + 1, ansi.data(), ansi.size());
}

bool ConvertirVersMemoire(const TGenreTable& genre, TNetBase* base, const void* reseau, void* memoire,
                          std::string* echec) {
  return genresConvertir(genre, base, reseau, memoire, true, echec);
}

bool ConvertirVersReseau(const TGenreTable& genre, TNetBase* base, const void* memoire, void* reseau,
                         std::string* echec) {
  return genresConvertir(genre, base, memoire, reseau, false, echec);
}

bool ConvertirVersMemoireDepuis(const TGenreTable& genre, const TFormeAncienne& forme, TNetBase* base,
                                const void* reseau, void* memoire, std::string* echec) {
  return genresConvertir(genre, base, reseau, memoire, true, echec, &forme);
}

bool ConvertirVersReseauDans(const TGenreTable& genre, const TFormeAncienne& forme, TNetBase* base,
                             const void* memoire, void* reseau, std::string* echec) {
  return genresConvertir(genre, base, memoire, reseau, false, echec, &forme);
}

// ---------------------------------------------------------------------------
// The table

TNetGenre::TNetGenre(TNetBase* base, std::string extension, std::string nom, const TGenreTable& genre,
                     bool identsAutomatiques, const TFormeAncienne* forme)
    : TNetQoZoK(base, std::move(extension), std::move(nom), forme != nullptr ? forme->TailleReseau : genre.TailleReseau,
                genresRoutines, identsAutomatiques),
      Declaration(&genre),
      FormeLue(forme) {
  const TypeEventId fin = EvenementsNetBase().ApresChargement;
  if (genre.ApresChargement != nullptr && base != nullptr && fin != 0) {
    BaseEcoutee = base;
    base->Abonner(this, std::span<const TypeEventId>(&fin, 1));
  }
}

bool TNetGenre::Notification(TObject* editeur, TypeEventId evenement, TObject* objet) {
  if (BaseEcoutee != nullptr && evenement == EvenementsNetBase().ApresChargement &&
      Curseur() != nullptr)
    Declaration->ApresChargement(this);
  return TNetQoZoK::Notification(editeur, evenement, objet);
}

void TNetGenre::AvantDestruction() {
  if (BaseEcoutee != nullptr) BaseEcoutee->Desabonner(this);
  BaseEcoutee = nullptr;
  TNetQoZoK::AvantDestruction();
}

std::string TNetGenre::NomLecteur() const {
  if (FormeLue != nullptr && !Declaration->SeulementFormesAnciennes) return genresNomLecteur(*Declaration, *FormeLue);
  return Declaration->ClasseTable != nullptr ? Declaration->ClasseTable : "";
}

void TNetGenre::PrendreForme(const TFormeAncienne* forme) {
  if (forme == FormeLue) return;
  FormeLue = forme;
  TailleArticle = forme != nullptr ? forme->TailleReseau : Declaration->TailleReseau;
  Tampon.assign(TailleArticle, 0);
  Vide.assign(TailleArticle, 0xFF);
}

TResultat* TNetGenre::AvantEcriture() {
  TResultat* r = TNetQoZoK::AvantEcriture();
  if (GetBase() != nullptr) PrendreForme(FormePourEntete(*Declaration, GetBase()->EnteteCourante()));
  return r;
}

bool TNetGenre::EcriteDansFichier() const {
  if (Declaration == nullptr || !Declaration->SeulementFormesAnciennes || GetBase() == nullptr) return true;
  return FormePourEntete(*Declaration, GetBase()->EnteteCourante()) != nullptr;
}

TResultat* TNetGenre::AvantLecture() {
  TResultat* r = TNetQoZoK::AvantLecture();
  if (r != nullptr || Declaration == nullptr || Declaration->AvantLectureTable == nullptr) return r;
  return Declaration->AvantLectureTable(this);
}

TResultat* TNetGenre::ApresLecture() {
  TResultat* r = TNetQoZoK::ApresLecture();
  if (Declaration == nullptr || Declaration->ApresLectureTable == nullptr) return r;
  TResultat* apres = Declaration->ApresLectureTable(this);
  if (r == nullptr) return apres;
  TErreur::AjouterA(apres, r, "");
  return r;
}

std::int32_t TNetGenre::AvantModificationArticle(std::int32_t genre, std::uint32_t numero, const void* tampon) {
  if (Declaration != nullptr && Declaration->AvantModification != nullptr)
    Declaration->AvantModification(this, genre, numero, tampon);
  return TNetQoZoK::AvantModificationArticle(genre, numero, tampon);
}

TResultat* TNetGenre::ApresApplication(const void* reseau, void* curseur, std::int32_t genre) {
  const std::vector<std::string> invalides = std::exchange(InvalidesLues, {});
  TResultat* r = TNetQoZoK::ApresApplication(reseau, curseur, genre);
  if (invalides.empty()) return r;
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("%s (%s)", {std::string(Declaration->Nom), NomLecteur()});
  for (const std::string& texte : invalides) TErreur::AjouterA(brevanor::Creer<TErreur>(texte), erreurs, entete);
  TErreur::AjouterA(r, erreurs, entete);
  return erreurs;
}

bool TNetGenre::AllerA(std::uint32_t numero) { return numero != 0 && TypeQo::AllerA(Curseur(), numero); }

bool TNetGenre::Existe(std::uint32_t numero) const { return numero != 0 && TypeQo::Existe(Curseur(), numero); }

std::uint32_t TNetGenre::ChercherCle(std::int32_t index, const void* article) {
  EmpilerPosition();
  std::memcpy(Curseur(), article, Declaration->TailleMemoire);
  TypeQo::Chercher(Curseur(), index);
  const std::uint32_t trouve = QoStatut == SQ_Positionne ? TypeQo::ArticleCourant(Curseur()) : 0;
  DepilerPosition();
  return trouve;
}

std::uint32_t ChercherCleDans(void* table, std::int32_t index, const void* article) {
  if (table == nullptr) return 0;
  TypeQo::EmpilerPosition(table);
  std::memcpy(table, article, TypeQo::TailleArticle(table));
  TypeQo::Chercher(table, index);
  const std::uint32_t trouve = QoStatut == SQ_Positionne ? TypeQo::ArticleCourant(table) : 0;
  (void)TypeQo::DepilerPosition(table);  // pushed above
  return trouve;
}

TCustomNetTable* TNetGenre::Fabriquer(TNetBase* base, const std::string& nom, const std::string& extension,
                                      bool identsAutomatiques) {
  const TGenreTable* genre = GenreParNom(nom);
  if (genre == nullptr) return nullptr;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  const TFormeAncienne* forme = base != nullptr ? FormePourEntete(*genre, base->Entete()) : nullptr;
  if (genre->SeulementFormesAnciennes && forme == nullptr) return nullptr;
  return brevanor::Creer<TNetGenre>(base, zok != nullptr ? zok->GetExtension() : extension, nom, *genre, identsAutomatiques,
                                    forme);
}

}  // namespace brevanor
