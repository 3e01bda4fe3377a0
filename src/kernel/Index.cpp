#include "kernel/Index.h"

#include <algorithm>
#include <stdexcept>

#include "core/objects/Format.h"
#include "kernel/Article.h"
#include "platform/Collation.h"
#include "platform/Conversion.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreAssignationIndex, TCustomParametre, TClasseParametreMeta)
BV_DEFINIR_CLASSE(TIndex, TCustomTracable)
BV_DEFINIR_CLASSE(TIndexReferences, TIndex)
BV_DEFINIR_TABLEAU(Index, TMethodesIndex)

namespace {
constexpr std::int32_t PasPositions = 512;
// From this many waiting positions, and a quarter of the sorted ones, they are sorted in
// at once.
constexpr std::int32_t AttenteEnLot = 32;
}  // namespace

TIndex::TIndex(std::string nom, TCustomTable* table, std::span<const TypeChampIndex> champs, TypeRegleUnicite regle)
    : Nom(std::move(nom)), Table(table), Regle(regle) {
  for (const TypeChampIndex& c : champs) Cles.push_back({c, nullptr});
}

TIndexReferences::TIndexReferences(TCustomChamp* colonne) {
  Table = colonne->GetTable();
  Cles.push_back({{colonne->GetNumeroChamp(), false, 0}, colonne});
}

void TIndex::Construire() {
  TCustomTracable::Construire();
  for (TItem& item : Cles) {
    if (item.Champ == nullptr) {
      const std::int32_t n = item.Declaration.NumeroChamp;
      if (Table == nullptr || n < 0 || n >= Table->NombreChamps())
        throw std::out_of_range(Formater("Index %s : pas de champ %d", {Nom, n}));
      item.Champ = Table->Champ(n);
    }
    EnsembleCles.Inclure(item.Declaration.NumeroChamp);
  }
  CreerTableaux();
}

void TIndex::CreerTableaux() {
  if (!Tries) Tries.reset(Creer<TTableauIndices>(PasPositions));
  if (!EnAttente) EnAttente.reset(Creer<TTableauIndices>(PasPositions));
}

void TIndex::Assigner(TIndex* source, TCustomTable* table) {
  Nom = source->Nom;
  Table = table;
  Etat = source->Etat;
  Regle = source->Regle;
  EnsembleCles = source->EnsembleCles;
  Cles = source->Cles;
  for (TItem& item : Cles) {
    const std::int32_t n = item.Declaration.NumeroChamp;
    item.Champ = table != nullptr && n >= 0 && n < table->NombreChamps() ? table->Champ(n) : nullptr;
  }
  CreerTableaux();
  Tries->Assigner(*source->Tries);
  EnAttente->Assigner(*source->EnAttente);
}

// ---------------------------------------------------------------------------
// Keys

bool TIndex::ConcernePar(const TEnsembleColonnes* changees) const {
  return changees == nullptr || changees->Rencontre(EnsembleCles);
}

std::int8_t TIndex::ComparerCle(TCustomTable* table, std::int32_t position, std::int32_t q) const {
  for (const TItem& item : Cles) {
    const std::int32_t n = item.Declaration.NumeroChamp;
    TCustomChamp* valeurs = table == Table ? item.Champ : table->Champ(n);
    std::int8_t c = item.Champ->ComparerPositions(valeurs, position, q, item.Declaration.Mode, nullptr);
    if (item.Declaration.Descendant) c = static_cast<std::int8_t>(-c);
    if (c != 0) return c;
  }
  return 0;
}

bool TIndex::CleNulle(TCustomTable* table, std::int32_t position) const {
  for (const TItem& item : Cles) {
    TCustomChamp* c = table == Table ? item.Champ : table->Champ(item.Declaration.NumeroChamp);
    if (!c->EstValeurParDefaut(position)) return false;
  }
  return true;
}

std::int32_t TIndex::Localiser(std::int32_t p, bool& egalVu, bool& present) const {
  egalVu = false;
  present = false;
  std::int32_t bas = 0;
  std::int32_t haut = Tries->GetNombreElements() + 1;
  while (bas + 1 < haut) {
    const std::int32_t milieu = bas + (haut - bas) / 2;
    const auto q = static_cast<std::int32_t>(Tries->Element(milieu));
    if (q == p) {
      present = true;
      return milieu;
    }
    const std::int8_t c = ComparerCle(Table, p, q);
    if (c < 0) {
      haut = milieu;
    } else if (c > 0) {
      bas = milieu;
    } else {
      egalVu = true;
      if (static_cast<std::uint32_t>(p) < static_cast<std::uint32_t>(q)) {
        haut = milieu;
      } else {
        bas = milieu;
      }
    }
  }
  return haut;
}

// ---------------------------------------------------------------------------
// Upkeep

bool TIndex::Inserer(std::int32_t position, const TEnsembleColonnes* changees, bool force, bool nouveau) {
  if (force || Etat == EI_Valide) {
    const bool concerne = force || (Regle != ruiSansRegle && (nouveau || ConcernePar(changees)));
    if (concerne) {
      bool egalVu = false;
      bool present = false;
      const std::int32_t ordinal = Localiser(position, egalVu, present);
      if (!present) {
        if (Regle != ruiSansRegle && egalVu && !(Regle == ruiCleUniqueSiNonNulle && CleNulle(Table, position)))
          return false;
        Tries->InsererA(static_cast<std::uint32_t>(position), ordinal);
      }
      EnAttente->Enlever(static_cast<std::uint32_t>(position));
      return true;
    }
    if (!nouveau && !ConcernePar(changees)) return true;
    EnAttente->Inserer(static_cast<std::uint32_t>(position));
    return true;
  }
  if (Etat == EI_EnChargement) EnAttente->Inserer(static_cast<std::uint32_t>(position));
  return true;
}

void TIndex::Retirer(std::int32_t position, const TEnsembleColonnes* changees, bool suppression) {
  const auto p = static_cast<std::uint32_t>(position);
  if ((suppression || ConcernePar(changees)) && !EnAttente->Contient(p)) {
    MettreAJour();
    bool egalVu = false;
    bool present = false;
    const std::int32_t ordinal = Localiser(position, egalVu, present);
    if (present) Tries->RetirerA(ordinal);
    if (!suppression) EnAttente->Inserer(p);
  } else if (suppression) {
    EnAttente->Enlever(p);
  }
}

void TIndex::MettreAJour() {
  for (const TItem& item : Cles) {
    if (item.Champ->EstCalcule() && item.Champ->EstPerime()) {
      EnAttente->Fusionner(*Tries);
      Tries->Vider();
      break;
    }
  }
  const std::int32_t attente = EnAttente->GetNombreElements();
  if (attente >= AttenteEnLot && 4 * attente >= Tries->GetNombreElements() && TrierEnAttente()) return;
  while (EnAttente->GetNombreElements() > 0) {
    const auto p = static_cast<std::int32_t>(EnAttente->Element(1));
    if (!Inserer(p, nullptr, true, false)) break;
  }
}

bool TIndex::TrierEnAttente() {
  // The order of Localiser: the key, then the position taken unsigned.
  const auto avant = [this](std::uint32_t a, std::uint32_t b) {
    const std::int8_t c = ComparerCle(Table, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    return c < 0 || (c == 0 && a < b);
  };
  std::vector<std::uint32_t> enAttente;  // in position order
  std::vector<std::uint32_t> tries;
  EnAttente->VersTableauCardinal(enAttente);
  Tries->VersTableauCardinal(tries);
  std::vector<std::uint32_t> dejaTries = tries;
  std::sort(dejaTries.begin(), dejaTries.end());
  for (const std::uint32_t p : enAttente)
    if (std::binary_search(dejaTries.begin(), dejaTries.end(), p)) return false;
  // Waiting positions often come in key order already.
  std::vector<std::uint32_t> attente = enAttente;
  if (!std::is_sorted(attente.begin(), attente.end(), avant)) std::stable_sort(attente.begin(), attente.end(), avant);
  std::vector<std::uint32_t> fusion;
  fusion.reserve(attente.size() + tries.size());
  std::merge(tries.begin(), tries.end(), attente.begin(), attente.end(), std::back_inserter(fusion), avant);
  if (Regle != ruiSansRegle) {
    // A waiting key equal to a neighbour's may be refused: the positions then go in one by one.
    for (std::size_t i = 0; i < fusion.size(); ++i) {
      const auto p = static_cast<std::int32_t>(fusion[i]);
      if (!std::binary_search(enAttente.begin(), enAttente.end(), fusion[i])) continue;
      if (Regle == ruiCleUniqueSiNonNulle && CleNulle(Table, p)) continue;
      const bool egal = (i > 0 && ComparerCle(Table, p, static_cast<std::int32_t>(fusion[i - 1])) == 0) ||
                        (i + 1 < fusion.size() && ComparerCle(Table, p, static_cast<std::int32_t>(fusion[i + 1])) == 0);
      if (egal) return false;
    }
  }
  Tries->Vider();
  for (const std::uint32_t p : fusion) (void)Tries->AjouterEnFin(p);
  EnAttente->Vider();
  return true;
}

TypeEtatIndex TIndex::SetEtat(TypeEtatIndex etat) {
  if (etat == Etat) return Etat;
  if (Etat == EI_EnChargement && etat == EI_Valide) {
    MettreAJour();
    if (Regle != ruiSansRegle && EnAttente->GetNombreElements() > 0) return Etat;
  }
  Etat = etat;
  return Etat;
}

// ---------------------------------------------------------------------------
// Searches

std::int32_t TIndex::Rechercher(TArticle* article, std::uint8_t& etat, bool* egalVu) {
  MettreAJour();
  const TypeReferenceArticle reference = article->Reference();
  const std::int32_t p = reference.Position;
  TCustomTable* valeurs = article->GetTable();
  const std::int32_t position = article->GetPosition();
  const std::int32_t nombre = Tries->GetNombreElements();
  std::int32_t resultat = MaxInt;
  bool egal = false;
  const std::int32_t h = article->GetIndiceHint();
  if (p != MaxInt && h > 0 && h <= nombre && static_cast<std::int32_t>(Tries->Element(h)) == p &&
      ComparerCle(valeurs, position, p) == 0) {
    resultat = h;
    etat = 0;
  } else {
    std::int32_t bas = 0;
    std::int32_t haut = nombre + 1;
    etat = 2;
    while (bas + 1 < haut) {
      const std::int32_t milieu = bas + (haut - bas) / 2;
      const auto q = static_cast<std::int32_t>(Tries->Element(milieu));
      const std::int8_t c = ComparerCle(valeurs, position, q);
      if (reference.Table == Table && q == p && c == 0) {
        haut = milieu;
        etat = 0;
        break;
      }
      if (c < 0) {
        haut = milieu;
      } else if (c > 0) {
        bas = milieu;
      } else {
        egal = true;
        resultat = milieu;
        haut = milieu;
        etat = 0;
      }
    }
    if (resultat == MaxInt) resultat = haut;
    if (resultat > nombre) {
      resultat = MaxInt;
    } else if (etat != 0) {
      etat = 1;
    }
  }
  article->SetIndiceHint(resultat);
  if (egalVu != nullptr) *egalVu = egal;
  return resultat;
}

std::int32_t TIndex::PositionDeRang(std::int32_t rang) {
  MettreAJour();
  if (rang < 1 || rang > Tries->GetNombreElements()) return MaxInt;
  return static_cast<std::int32_t>(Tries->Element(rang));
}

std::int32_t TIndex::RangDePosition(std::int32_t position) {
  MettreAJour();
  bool egalVu = false;
  bool present = false;
  const std::int32_t ordinal = Localiser(position, egalVu, present);
  return present ? ordinal : MaxInt;
}

std::vector<std::int32_t> TIndex::Positions() {
  MettreAJour();
  std::vector<std::int32_t> r;
  r.reserve(static_cast<std::size_t>(Tries->GetNombreElements()));
  for (std::int32_t i = 1; i <= Tries->GetNombreElements(); ++i) r.push_back(static_cast<std::int32_t>(Tries->Element(i)));
  return r;
}

// ---------------------------------------------------------------------------
// Tracing

std::string TIndex::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->EcrireValeur("Nom", Nom);
  r += traceur->EcrireValeur("Etat", TChaineType::EtatIndexEnTexte(Etat));
  r += traceur->EcrireValeur("Table de classe", Table != nullptr ? Table->NomClasseArticle() : std::string());
  r += traceur->EcrireValeur("RegleUnicite", TChaineType::RegleUniciteEnTexte(Regle));
  r += traceur->EcrireValeur("NombreChamps", std::to_string(NombreCles()));
  r += traceur->EcrireValeur("ChampsConcernes", TChaineType::EnsembleEnTexte(EnsembleCles.Liste()));
  r += traceur->EcrireValeur("Nombre articles triés", std::to_string(Tries->GetNombreElements()));
  r += traceur->EcrireValeur("Nombre articles à trier", std::to_string(EnAttente->GetNombreElements()));
  return r;
}

std::string TIndex::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  return Tries->TracerContenu(detaille, traceur) + EnAttente->TracerContenu(detaille, traceur);
}

// ---------------------------------------------------------------------------
// Element hooks

void TMethodesIndex::Copier(TIndex* valeur, TIndex*& copie) { Copier(valeur, copie, nullptr); }

void TMethodesIndex::Copier(TIndex* valeur, TIndex*& copie, TCustomParametre* contexte) {
  auto* c = dynamic_cast<TParametreAssignationIndex*>(contexte);
  if (c == nullptr) throw platform::EConversionInvalide();
  if (valeur == nullptr) return;
  TPossede<TIndex> index(new TIndex());
  index->Assigner(valeur, c->GetTable());
  copie = index.release();
  copie->ApresConstruction();
}

std::int8_t TMethodesIndex::Comparer(TIndex* a, TIndex* b, std::int32_t, TObject*) {
  return static_cast<std::int8_t>(
      platform::ComparerNomsAscii(a != nullptr ? a->GetNom() : std::string(), b != nullptr ? b->GetNom() : std::string()));
}

}  // namespace brevanor
