/*
 * Turns the time ranges of a study-hall model into one row per class or class part, with a
 * headcount for each step of the chosen day, and sums the class rows into totals. Calculer drives
 * it: it refreshes the model if a setting changed, then builds the rows, then the totals, which
 * are read back from the rows. A row is reached by its table number while it is being filled and
 * by its rank in the index when it is read. The end of the file adapts this to the print's
 * interface and computes some window sizes.
 */
#include "daily/windows/models/PermanenceJournaliereModele.h"

#include <algorithm>

#include "core/objects/Comparateurs.h"
#include "core/objects/Traduction.h"
#include "daily/studyhall/Permanence.h"
#include "daily/studyhall/PlagesPermanence.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "print/timetables/GrillesPermanenceJournaliere.h"

namespace brevanor {

// The header declares these instantiations extern, so they must be defined once, here, or the
// program would not link.
template class TTableAffichage<TypeAffichagePermanenceJournaliere>;
template class TIndexTableAffichage<TypeAffichagePermanenceJournaliere>;

namespace {

constexpr TChaineDeRessource RS_Patienter{"AffZOK_PemanenceJournaliere_RS_Patienter", "Veuillez patienter ..."};

}  // namespace

// The order of the tests matters: zero reads "0" whatever its flags, and an upper bound reads "<=
// 12" even when it is not exact either.
std::string TypeEffectifPermanence::Texte() const {
  const std::string n = std::to_string(Nombre);
  if (Nombre == 0) return n;
  if (Majore) return "<= " + n;
  if (!Exact) return n + " ?";
  return n;
}

std::string TypeAffichagePermanenceJournaliere::TexteNom() const {
  return Partition.empty() ? Nom : "    <" + Partition + "> " + Nom;
}

std::string TypeAffichagePermanenceJournaliere::TexteEffectif() const { return "(" + std::to_string(Effectif) + ")"; }

// False both for a step without a value and for an uncertain one, so the run searches test
// ContientPas first.
bool TypeAffichagePermanenceJournaliere::EstCertain(std::uint32_t pas) const {
  const auto it = EffectifsParPas.find(pas);
  return it != EffectifsParPas.end() && it->second.Exact && !it->second.Majore;
}

// A run stops at a step without a value or at a change of certainty. With steps 3, 4 and 5 certain
// and 6 uncertain, step 5 gives 3 and step 6 gives 6. The test on 0 keeps the unsigned step from
// wrapping round.
std::int32_t TypeAffichagePermanenceJournaliere::DebutPlage(std::uint32_t pas) const {
  if (!ContientPas(pas)) return -1;
  const bool certain = EstCertain(pas);
  std::uint32_t debut = pas;
  while (debut > 0 && ContientPas(debut - 1) && EstCertain(debut - 1) == certain) --debut;
  return static_cast<std::int32_t>(debut);
}

// No upper limit is needed, as the run ends at the first step missing from the map.
std::int32_t TypeAffichagePermanenceJournaliere::FinPlage(std::uint32_t pas) const {
  if (!ContientPas(pas)) return -1;
  const bool certain = EstCertain(pas);
  std::uint32_t fin = pas;
  while (ContientPas(fin + 1) && EstCertain(fin + 1) == certain) ++fin;
  return static_cast<std::int32_t>(fin);
}

std::string TypeAffichagePermanenceJournaliere::TexteEffectifPas(std::uint32_t pas) const {
  const auto it = EffectifsParPas.find(pas);
  return it == EffectifsParPas.end() ? std::string() : it->second.Texte();
}

// The partition is compared before the name: a class has an empty one, which puts its row ahead of
// those of its parts.
TAffichagePermanenceJournaliere::TAffichagePermanenceJournaliere()
    : Index(AjouterIndex(true, [](const TypeAffichagePermanenceJournaliere& a, const TypeAffichagePermanenceJournaliere& b) {
        int r = 0;
        if (ComparerChaines(a.Classe, b.Classe, r)) return r;
        if (ComparerChaines(a.Partition, b.Partition, r)) return r;
        (void)ComparerChaines(a.Nom, b.Nom, r);
        return r;
      })) {}

TInfosAffichagePemanenceJournaliere::TInfosAffichagePemanenceJournaliere(TNetBase* base)
    : Base(base), Permanence(TPermanence::Creer(base, TypeDomaineHebdomadaire{}, true, false)) {
  (void)Permanence->SetBorneRamassage(true, 0);
  (void)Permanence->SetBorneRamassage(false, GrilleDeBase(base).PasParJour);
  Vider();
}

TInfosAffichagePemanenceJournaliere::~TInfosAffichagePemanenceJournaliere() = default;

// Empties the rows and totals but leaves Calcule and the remembered settings, so the model can
// still be reused by the next Calculer.
void TInfosAffichagePemanenceJournaliere::Vider() {
  Table.Vider();
  TotauxParPas.clear();
}

void TInfosAffichagePemanenceJournaliere::Calculer(std::int32_t semaine, std::int32_t jour, std::uint8_t motifs,
                                                   std::uint8_t plages, bool classesExtraites, bool avecPatience) {
  Vider();
  // Must be worked out before the new settings overwrite the old ones. The day is left out of the
  // comparison: going from day 0 to day 2 of the same week rebuilds the rows without another model
  // run.
  const bool recalculer = !Calcule || semaine != Semaine || motifs != Motifs || plages != Plages ||
                          classesExtraites != ClassesExtraites;
  Semaine = semaine, Jour = jour, Motifs = motifs, Plages = plages, ClassesExtraites = classesExtraites;
  const auto travail = [this, recalculer] {
    if (recalculer) {
      Permanence->SetSemaine(Semaine);
      Permanence->SetMotifs(Motifs);
      Permanence->SetPlages(Plages);
      Permanence->SetSelectionClasses(ClassesExtraites ? 2 : 0);
      (void)Permanence->Calculer();
      Calcule = true;
      ++CalculsModele;
    }
    ConstruireLignes();
    ConstruireTotaux();
  };
  if (avecPatience && Base != nullptr)
    ExecuterAvecPatienceDonnees(Base->Contexte(), TexteRessource(RS_Patienter), travail);
  else
    travail();
}

// Finds the row of a class or part, or adds it. The search goes by class, partition and name, the
// fields the index compares; the others serve when the row is new. The result is a table number,
// not the rank that LireLigne takes.
std::uint32_t TInfosAffichagePemanenceJournaliere::LigneDe(std::uint8_t genre, std::uint32_t numero) {
  TypeAffichagePermanenceJournaliere ligne;
  if (genre == GenreClasse) {
    ligne.Classe = ligne.Nom = TAccesClasses::GetNom(Base, numero);
  } else if (genre == GenrePartieDeClasse) {
    ligne.Nom = TAccesPartiesDeClasse::GetNomFormate(Base, numero, 0);
    ligne.Partition = TPartition::GetNomFormate(Base, TAccesPartiesDeClasse::GetPartition(Base, numero), 0);
    ligne.Classe = TAccesClasses::GetNom(Base, TAccesPartiesDeClasse::GetClasse(Base, numero));
  }
  ligne.Effectif = static_cast<std::int32_t>(EffectifRessourceNumero(Base, genre, numero));
  ligne.Genre = genre;
  ligne.Ressource = numero;
  std::uint32_t n = 0;
  if (Table.Index->Chercher(ligne, n)) return n;
  (void)Table.Ajouter(ligne, n);
  return n;
}

void TInfosAffichagePemanenceJournaliere::ConstruireLignes() {
  const std::uint32_t pasParJour = GrilleDeBase(Base).PasParJour;
  // A negative day would become a huge unsigned place in the next line, and zero steps a day would
  // leave nothing to walk.
  if (pasParJour == 0 || Jour < 0) return;
  const std::uint32_t premiere = static_cast<std::uint32_t>(Jour) * pasParJour;
  std::uint32_t s = 0;
  // Here s is a step within the day while the model counts places from the start of the week: with
  // 10 steps a day, step 3 of day 2 is place 23.
  while (s < pasParJour) {
    TPlagePermanence* plage = Permanence->GetPlage(premiere + s);
    if (plage == nullptr) {
      ++s;
      continue;
    }
    // A range of another type gives null: its resources are not listed, but the walk still moves
    // past it.
    auto* classes = dynamic_cast<TPlagePermanenceClasse*>(plage);
    std::int32_t indice = -1;
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    while (classes != nullptr && plage->RessourceSuivante(indice, genre, numero)) {
      const std::uint32_t ligne = LigneDe(genre, numero);
      std::uint32_t ligneClasse = 0, classe = 0;
      TypeEffectifPermanence valeur, valeurClasse;
      if (genre == GenreClasse) {
        bool reduit = false;
        const std::uint32_t effectif = plage->EffectifClasse(numero, reduit);
        valeur.Initialiser(static_cast<std::int32_t>(effectif), effectif > 0 && reduit, true);
      } else {
        // A part also brings in the row of its class, created if need be, with the class's
        // headcount marked as an upper bound.
        classe = TAccesPartiesDeClasse::GetClasse(Base, numero);
        ligneClasse = LigneDe(GenreClasse, classe);
        const auto effectif = static_cast<std::int32_t>(EffectifRessourceNumero(Base, genre, numero));
        valeur.Initialiser(effectif, false, effectif > 0 && !plage->EstIncertaine(numero));
        bool reduit = false;
        valeurClasse.Initialiser(static_cast<std::int32_t>(plage->EffectifClasse(classe, reduit)), true, true);
      }
      // The rows are worked on as copies, which reach the table through Modifier after the loop
      // over the steps.
      TypeAffichagePermanenceJournaliere rangee, rangeeClasse;
      (void)Table.Lire(ligne, rangee);
      if (ligneClasse != 0) (void)Table.Lire(ligneClasse, rangeeClasse);
      for (std::uint32_t p = plage->GetPlace(); p < plage->GetPlace() + plage->GetDuree(); ++p) {
        const std::uint32_t t = p % pasParJour;
        // The row's own value overwrites, while the one a part gives its class goes in only where
        // the step is still empty. A class's own value therefore wins whichever of the two comes
        // first.
        rangee.EffectifsParPas[t] = valeur;
        if (ligneClasse != 0) (void)rangeeClasse.EffectifsParPas.try_emplace(t, valeurClasse);
      }
      (void)Table.Modifier(ligne, rangee);
      if (ligneClasse != 0) (void)Table.Modifier(ligneClasse, rangeeClasse);
    }
    // Goes to the step after the range's end. With 10 steps a day, place 23 and duration 3 give 25
    // % 10 + 1 = 6. Taking 1 off before the modulo matters at the day's end: place 27 and duration
    // 3 give 10, which ends the loop, where 30 % 10 would restart it at 0.
    s = ((plage->GetPlace() + plage->GetDuree() - 1) % pasParJour) + 1;
  }
}

void TInfosAffichagePemanenceJournaliere::ConstruireTotaux() {
  TypeAffichagePermanenceJournaliere ligne;
  for (std::uint32_t r = 1; LireLigne(r, ligne); ++r) {
    // Parts are left out because their class row already has a value at those steps; adding them
    // would count students twice.
    if (ligne.Genre != GenreClasse) continue;
    for (const auto& [pas, valeur] : ligne.EffectifsParPas) {
      const auto [it, nouveau] = TotauxParPas.try_emplace(pas, valeur);
      // One uncertain or bounded class marks the whole total: an exact 12 and a "<= 5" give "<=
      // 17".
      if (!nouveau) it->second.Combiner(valeur);
    }
  }
}

bool TInfosAffichagePemanenceJournaliere::LireLigne(std::uint32_t rang, TypeAffichagePermanenceJournaliere& ligne) const {
  return Table.Lire(Table.Index->NumeroALaPosition(rang), ligne);
}

std::string TInfosAffichagePemanenceJournaliere::TexteTotal(std::uint32_t pas) const {
  const auto it = TotauxParPas.find(pas);
  return it == TotauxParPas.end() ? std::string() : it->second.Texte();
}

namespace {

// Keeps its own copy of the rows so that Ligne can hand out pointers; these last until the next
// Calculer, which clears the list.
class TJourPermanenceJournaliere final : public IInfosPermanenceJournaliere {
 public:
  explicit TJourPermanenceJournaliere(TNetBase* base) : Infos(base) {}
  void Calculer(std::int32_t semaine, std::uint32_t jour, bool seulementClassesExtraites, std::uint8_t plages,
                std::uint8_t criteres) override {
    // The two option bytes change places here: the interface takes plages before criteres, the
    // model takes the motives first.
    Infos.Calculer(semaine, static_cast<std::int32_t>(jour), criteres, plages, seulementClassesExtraites, false);
    Lignes.clear();
    TypeAffichagePermanenceJournaliere l;
    for (std::uint32_t r = 1; Infos.LireLigne(r, l); ++r) {
      TLignePermanenceJournaliere ligne;
      ligne.NomTri = l.Classe, ligne.NomPartition = l.Partition, ligne.Nom = l.Nom;
      ligne.Effectif = l.Effectif, ligne.Genre = l.Genre, ligne.Numero = l.Ressource;
      for (const auto& [pas, e] : l.EffectifsParPas) ligne.Effectifs[pas] = {e.Nombre, e.Majore, e.Exact};
      Lignes.push_back(std::move(ligne));
    }
  }
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(Lignes.size()); }
  const TLignePermanenceJournaliere* Ligne(std::int32_t i) const override {
    return i >= 1 && i <= NombreLignes() ? &Lignes[static_cast<std::size_t>(i - 1)] : nullptr;
  }

 private:
  TInfosAffichagePemanenceJournaliere Infos;
  std::vector<TLignePermanenceJournaliere> Lignes;
};

}  // namespace

std::unique_ptr<IInfosPermanenceJournaliere> CreerJourPermanenceJournaliere(TNetBase* base) {
  return std::make_unique<TJourPermanenceJournaliere>(base);
}

// The size class picks a column of the tables after clamping: 9 is taken as 7, index 6, which
// gives 195, 36, 10 and 10 with large fonts and 195, 36, 9 and 9 without.
TDispositionPlanningPermanence DispositionPlanningPermanence(int classeTaille, bool grandesPolices) {
  static constexpr int titres[] = {110, 120, 150, 150, 165, 180, 195}, effectifs[] = {25, 25, 30, 30, 32, 34, 36},
                       mois[] = {6, 7, 8, 9, 9, 9, 10}, messages[] = {8, 8, 10, 10, 10, 10, 10};
  const std::size_t i = static_cast<std::size_t>(std::clamp(classeTaille, 1, 7) - 1);
  const int moins = grandesPolices ? 0 : 1;
  return {titres[i], effectifs[i], mois[i] - moins, messages[i] - moins};
}

// A column at 100 of width 40 with a text of 50 has an excess of 14: the rectangle starts at 93
// and is 54 wide. On the boundary it moves left by half the column's width, not the widened one,
// to 73.
TRectangleTitreColonne RectangleTitreColonne(int gauche, int largeurColonne, int largeurTexte, bool surLaLimite) {
  TRectangleTitreColonne r{gauche, largeurColonne};
  const int exces = largeurTexte + 4 - largeurColonne;
  if (exces > 0) {
    r.Gauche -= exces / 2;
    r.Largeur += exces;
  }
  if (surLaLimite) r.Gauche -= largeurColonne / 2;
  return r;
}

}  // namespace brevanor
