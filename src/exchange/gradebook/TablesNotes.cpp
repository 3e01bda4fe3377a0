#include "exchange/gradebook/TablesNotes.h"

#include <cstring>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "exchange/dbase/FichiersDBase.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

constexpr std::uint32_t notesLongueurMax = 0xFFFFu;

const TChampGenre* notesChampDirect(const TLigneNotes& l, std::string_view nom) {
  if (l.Table == nullptr || l.Article == nullptr) return nullptr;
  const TGenreTable& genre = l.Table->Genre();
  const std::int32_t i = genre.Champ(nom);
  return i >= 0 ? &genre.Champs[static_cast<std::size_t>(i)] : nullptr;
}

// The run whose table is being written: the reverse links of its sources read through it.
thread_local const TExportNotes* notesExportCourant = nullptr;

// The field a source names, and the row it is read in ("Reference>Field" follows the
// references one after the other; "<KIND.Reference>" goes to the first record naming the row).
const TChampGenre* notesChamp(TLigneNotes& l, const char* source) {
  if (source == nullptr) return nullptr;
  std::string_view chemin(source);
  if (chemin.starts_with('<')) {
    const std::size_t point = chemin.find('.'), fin = chemin.find('>');
    if (point == std::string_view::npos || fin == std::string_view::npos || point > fin ||
        notesExportCourant == nullptr)
      return nullptr;
    const std::string genre(chemin.substr(1, point - 1)), champ(chemin.substr(point + 1, fin - point - 1));
    l = LigneReferencante(*notesExportCourant, l, genre.c_str(), champ.c_str());
    chemin.remove_prefix(fin + 1);
  }
  for (std::size_t fleche = chemin.find('>'); fleche != std::string_view::npos; fleche = chemin.find('>')) {
    const TChampGenre* c = notesChampDirect(l, chemin.substr(0, fleche));
    TLigneNotes suivie;
    if (c != nullptr && c->Forme == FormeChamp::Reference) {
      std::uint32_t n = 0;
      std::memcpy(&n, static_cast<const std::uint8_t*>(l.Article) + c->Memoire, sizeof n);
      const char* genre = GenreDeReferenceDans(l.Table->Genre(), l.Table->GetBase(), *c, l.Article, true);
      TNetGenre* t = genre != nullptr && n != 0 ? TableDuGenre(l.Table->GetBase(), genre) : nullptr;
      if (t != nullptr && t->Curseur() != nullptr) suivie = {t, n, TypeQo::ArticleEnPlace(t->Curseur(), n)};
    }
    l = suivie;
    chemin.remove_prefix(fleche + 1);
  }
  return notesChampDirect(l, chemin);
}

const std::uint8_t* notesOctets(const TLigneNotes& l, const TChampGenre& c) {
  return static_cast<const std::uint8_t*>(l.Article) + c.Memoire;
}

std::uint8_t notesCodeType(char type) {
  switch (type) {
    case 'C':
      return ChampDBaseCaractere;
    case 'D':
      return ChampDBaseDate;
    default:
      return ChampDBaseNombre;
  }
}

std::string notesErreurChamp(const std::string& fichier, const char* champ, std::uint32_t enregistrement,
                             const std::string& cause) {
  return Formater(TexteTraduit("ExportNotesErreurChamp_SSDS"), {fichier, champ, enregistrement, cause});
}

void notesEcrireValeur(TypeFichierDBase& f, const TChampNotes& champ, const TValeurNotes& v) {
  switch (v.Genre) {
    case TValeurNotes::Sorte::Blanc:
      return;
    case TValeurNotes::Sorte::Texte:
      EcrireChaineDBase(f, champ.Nom, v.Texte, true);
      return;
    case TValeurNotes::Sorte::TexteTelQuel:
      EcrireChaineDBase(f, champ.Nom, v.Texte, false);
      return;
    case TValeurNotes::Sorte::Nombre:
      if (champ.Type == 'N' && !TexteEntierNotes(v.Nombre, champ.Largeur))
        throw EExportNotes(Formater(TexteTraduit("ExportNotesNombreTropLarge_S"), {TexteNombreDBase(v.Nombre, 0)}));
      EcrireNombreDBase(f, champ.Nom, v.Nombre);
      return;
    case TValeurNotes::Sorte::Date:
      EcrireDateDBase(f, champ.Nom, v.Nombre);
      return;
  }
}

// Whether the source path names fields the kinds have: each step a field of the kind reached so
// far (a reference step moves to the kind it names); a kind the base does not hold, or a
// reference whose kind another field chooses, ends the check.
bool notesSourceConnue(TNetBase* base, const char* genre, std::string_view chemin) {
  if (chemin.starts_with('<')) {
    const std::size_t point = chemin.find('.'), fin = chemin.find('>');
    if (point == std::string_view::npos || fin == std::string_view::npos || point > fin) return false;
    const std::string autre(chemin.substr(1, point - 1));
    if (!notesSourceConnue(base, autre.c_str(), chemin.substr(point + 1, fin - point - 1))) return false;
    return notesSourceConnue(base, autre.c_str(), chemin.substr(fin + 1));
  }
  TNetGenre* t = genre != nullptr ? TableDuGenre(base, genre) : nullptr;
  if (t == nullptr) return true;
  const std::size_t fleche = chemin.find('>');
  const std::int32_t i = t->Genre().Champ(chemin.substr(0, fleche));
  if (i < 0) return false;
  if (fleche == std::string_view::npos) return true;
  const TChampGenre& c = t->Genre().Champs[static_cast<std::size_t>(i)];
  if (c.Forme != FormeChamp::Reference) return false;
  return c.Genre == nullptr || notesSourceConnue(base, c.Genre, chemin.substr(fleche + 1));
}

}  // namespace

std::string TexteDuChamp(const TLigneNotes& ligne, const char* champ) {
  TLigneNotes l = ligne;
  const TChampGenre* c = notesChamp(l, champ);
  if (c == nullptr || c->Forme != FormeChamp::Texte) return {};
  return LireTexteCourt(notesOctets(l, *c));
}

double NombreDuChamp(const TLigneNotes& ligne, const char* champ) {
  TLigneNotes l = ligne;
  const TChampGenre* c = notesChamp(l, champ);
  if (c == nullptr) return 0;
  const std::uint8_t* o = notesOctets(l, *c);
  switch (c->Forme) {
    case FormeChamp::Reel: {
      double d = 0;
      std::memcpy(&d, o, sizeof d);
      return d;
    }
    case FormeChamp::Entier:
    case FormeChamp::Reference: {
      const std::uint32_t taille = c->Forme == FormeChamp::Reference ? 4 : c->Taille;
      std::uint32_t n = 0;
      for (std::uint32_t k = 0; k < taille && k < 4; ++k) n |= static_cast<std::uint32_t>(o[k]) << (8 * k);
      if (c->Parametre == ParametreChamp::Entier && taille < 4 && (n >> (8 * taille - 1)) != 0)
        n |= ~0u << (8 * taille);  // the low bytes of a signed value
      if (c->Parametre == ParametreChamp::Entier) return static_cast<std::int32_t>(n);
      return n;
    }
    default:
      return 0;
  }
}

bool SemaineDuChamp(const TLigneNotes& ligne, const char* champ, std::int32_t semaine) {
  TLigneNotes l = ligne;
  const TChampGenre* c = notesChamp(l, champ);
  if (c == nullptr || c->Forme != FormeChamp::Semaines) return false;
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets.data(), notesOctets(l, *c), d.Octets.size());
  return d.Contient(semaine);
}

TLigneNotes LigneReferencee(const TLigneNotes& l, const char* champ) {
  TNetGenre* t = nullptr;
  const std::uint32_t n = ReferenceDuChamp(l, champ, &t);
  if (t == nullptr || t->Curseur() == nullptr || n == 0) return {};
  const void* a = TypeQo::ArticleEnPlace(t->Curseur(), n);
  return a != nullptr ? TLigneNotes{t, n, a} : TLigneNotes{};
}

std::uint32_t ReferenceDuChamp(const TLigneNotes& ligne, const char* champ, TNetGenre** table) {
  if (table != nullptr) *table = nullptr;
  TLigneNotes l = ligne;
  const TChampGenre* c = notesChamp(l, champ);
  if (c == nullptr || c->Forme != FormeChamp::Reference) return 0;
  std::uint32_t n = 0;
  std::memcpy(&n, notesOctets(l, *c), sizeof n);
  if (table != nullptr) {
    const char* genre = GenreDeReferenceDans(l.Table->Genre(), l.Table->GetBase(), *c, l.Article, true);
    *table = genre != nullptr ? TableDuGenre(l.Table->GetBase(), genre) : nullptr;
  }
  return n;
}

const std::vector<std::uint32_t>& TExportNotes::Referencants(const char* genre, const char* champ,
                                                             std::uint32_t numero) const {
  static const std::vector<std::uint32_t> aucun;
  const std::string cle = std::string(genre) + "." + champ;
  auto it = Inverses.find(cle);
  if (it == Inverses.end()) {
    auto& inverse = Inverses[cle];
    TNetGenre* t = TableDuGenre(Base, genre);
    if (t != nullptr && t->Curseur() != nullptr)
      ParcourirArticlesEnPlace(t->Curseur(), [&](std::uint32_t n, const void* a) {
        const std::uint32_t cible = ReferenceDuChamp(TLigneNotes{t, n, a}, champ);
        if (cible != 0) inverse[cible].push_back(n);
      });
    it = Inverses.find(cle);
  }
  const auto trouve = it->second.find(numero);
  return trouve != it->second.end() ? trouve->second : aucun;
}

TLigneNotes LigneReferencante(const TExportNotes& e, const TLigneNotes& l, const char* genre, const char* champ) {
  const auto& numeros = e.Referencants(genre, champ, l.Numero);
  TNetGenre* t = numeros.empty() ? nullptr : TableDuGenre(e.Base, genre);
  if (t == nullptr || t->Curseur() == nullptr) return {};
  const void* a = TypeQo::ArticleEnPlace(t->Curseur(), numeros.front());
  return a != nullptr ? TLigneNotes{t, numeros.front(), a} : TLigneNotes{};
}

std::uint32_t RangDansIndex(TNetGenre* table, std::uint32_t numero, std::int32_t index) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return 0;
  return TypeQo::PositionDeArticle(table->Curseur(), numero, index);
}

TValeurNotes ValeurChampNotes(const TChampNotes& champ, const TExportNotes& e, const TLigneNotes& l) {
  using V = TValeurNotes;
  switch (champ.Regle) {
    case RegleNotes::Texte:
      return V::DeTexte(TexteDuChamp(l, champ.Source));
    case RegleNotes::TexteTelQuel:
      return V::TelQuel(TexteDuChamp(l, champ.Source));
    case RegleNotes::Nombre:
      return V::DeNombre(NombreDuChamp(l, champ.Source));
    case RegleNotes::NombreSigne:
      return V::DeNombre(static_cast<std::int32_t>(static_cast<std::uint32_t>(NombreDuChamp(l, champ.Source))));
    case RegleNotes::Drapeau:
      return V::DeNombre(NombreDuChamp(l, champ.Source) != 0 ? 1 : 0);
    case RegleNotes::Date:
      return V::DeDate(NombreDuChamp(l, champ.Source));
    case RegleNotes::MinutesDuree:
      return V::DeNombre(MinutesDeDuree(NombreDuChamp(l, champ.Source)));
    case RegleNotes::MinutesDePas:
      return V::DeNombre(MinutesDePas(e.Grille, static_cast<std::uint32_t>(NombreDuChamp(l, champ.Source))));
    case RegleNotes::IdentPropre:
      return V::DeNombre(l.Article != nullptr ? TNetQo::IdentDe(l.Article) : 0);
    case RegleNotes::PositionPropre:
      return V::DeNombre(RangDansIndex(l.Table, l.Numero, champ.Index));
    case RegleNotes::Ident: {
      TNetGenre* cible = nullptr;
      const std::uint32_t n = ReferenceDuChamp(l, champ.Source, &cible);
      const void* article = cible != nullptr && cible->Curseur() != nullptr && n != 0
                                ? TypeQo::ArticleEnPlace(cible->Curseur(), n)
                                : nullptr;
      return V::DeNombre(article != nullptr ? TNetQo::IdentDe(article) : 0);
    }
    case RegleNotes::Position: {
      TNetGenre* cible = nullptr;
      const std::uint32_t n = ReferenceDuChamp(l, champ.Source, &cible);
      return V::DeNombre(RangDansIndex(cible, n, champ.Index));
    }
    case RegleNotes::Semaine:
      return V::DeNombre(SemaineDuChamp(l, champ.Source, champ.Index) ? 1 : 0);
    case RegleNotes::Zero:
      return V::DeNombre(0);
    case RegleNotes::Blanc:
      return V::Blanc();
    case RegleNotes::Calcul:
      if (champ.CalculRang != nullptr) return champ.CalculRang(e, l, champ.Index);
      return champ.Calcul != nullptr ? champ.Calcul(e, l) : V::Blanc();
  }
  return V::Blanc();
}

void EcrireTableNotes(const TTableNotes& table, const TExportNotes& e, platform::TFlux& flux) {
  struct TCourant {
    const TExportNotes* Avant;
    explicit TCourant(const TExportNotes* e) : Avant(notesExportCourant) { notesExportCourant = e; }
    ~TCourant() { notesExportCourant = Avant; }
  } courant(&e);
  const std::string fichier = table.Fichier;
  const std::vector<TChampNotes> champs = table.ChampsVariables != nullptr
                                              ? table.ChampsVariables(e)
                                              : std::vector<TChampNotes>(table.Champs.begin(), table.Champs.end());
  // The header and the record must keep their lengths in 16 bits, the fields in 255.
  std::uint32_t entete = 32 + 2, enregistrement = 1;
  for (const TChampNotes& c : champs) {
    entete += 32;
    enregistrement += c.Largeur;
  }
  if (champs.size() > MaxChampsDBase || entete > notesLongueurMax || enregistrement > notesLongueurMax)
    throw EExportNotes(Formater(TexteTraduit("ExportNotesTailleDepassee_S"), {fichier}));
  // A source field the kind lacks would write blanks silently: the table fails instead.
  if (table.Source != nullptr)
    for (const TChampNotes& c : champs)
      if (c.Source != nullptr && !notesSourceConnue(e.Base, table.Source, c.Source))
        throw EExportNotes(
            notesErreurChamp(fichier, c.Nom, 0, Formater(TexteTraduit("ExportNotesSourceInconnue_S"), {c.Source})));
  TContexteDBase contexte;
  contexte.ModeErreur = 0;  // a field the routine names but the table lacks is an error
  TypeFichierDBase f;
  InitialiserFichier(contexte, fichier, f);
  for (const TChampNotes& c : champs) (void)AjouterChampDBase(c.Nom, notesCodeType(c.Type), c.Largeur, 0, f);
  (void)EcrireEnteteDansFlux(flux, f);

  const auto ecrireLigne = [&](const TLigneNotes& l) {
    ++f.NumeroEnregistrement;
    f.Tampon.assign(f.LongueurEnregistrement(), ' ');
    for (const TChampNotes& c : champs) {
      try {
        notesEcrireValeur(f, c, ValeurChampNotes(c, e, l));
      } catch (const EDBError& x) {
        throw EExportNotes(
            notesErreurChamp(fichier, c.Nom, static_cast<std::uint32_t>(f.NumeroEnregistrement), x.what()));
      } catch (const EExportNotes& x) {
        throw EExportNotes(
            notesErreurChamp(fichier, c.Nom, static_cast<std::uint32_t>(f.NumeroEnregistrement), x.what()));
      }
    }
    EcrireEnregistrementDansFlux(flux, f);
  };

  if (table.Source != nullptr) {
    TNetGenre* source = TableDuGenre(e.Base, table.Source);
    if (source != nullptr && source->Curseur() != nullptr) {
      for (const std::uint32_t n : NumerosSelonIndex(source, table.Index)) {
        const TLigneNotes l{source, n, TypeQo::ArticleEnPlace(source->Curseur(), n)};
        if (l.Article == nullptr) continue;
        if (table.Continuer != nullptr && !table.Continuer(e, l)) break;
        if (table.Garder != nullptr && !table.Garder(e, l)) continue;
        if (e.Restriction && table.Filtre != nullptr && !table.Filtre(e, l)) continue;
        ecrireLigne(l);
      }
    }
  } else if (table.Lignes != nullptr) {
    const std::uint32_t lignes = table.Lignes(e);
    for (std::uint32_t i = 0; i < lignes; ++i) ecrireLigne(TLigneNotes{nullptr, i, nullptr});
  }
  TerminerFlux(flux, f);
}

}  // namespace brevanor
