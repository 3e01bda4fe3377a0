/*
 * Supplies the dates, colours, texts and rows for a display of the classes present in a time
 * range. The free functions work from their arguments and keep nothing between calls, whereas
 * TListeClassesPlage remembers its base, range and marks so that a toggle can rebuild the rows. It
 * does not own the range, which must outlive any later Basculer or EffacerMarques.
 */
#include "daily/windows/models/ClasseLibreModele.h"

#include <algorithm>

#include "daily/studyhall/PlagesPermanence.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBase.h"
#include "ui/kit/models/Couleurs.h"
#include "platform/Dates.h"

namespace brevanor {

std::int32_t SemaineInitialeClasseLibre(double aujourdhui, double debutAnnee, double finAnnee) {
  if (aujourdhui < debutAnnee) return 1;
  const double jour = std::min(aujourdhui, finAnnee);
  // Day 10 after the start gives 10 / 7 = 1, plus 1, so week 2. The clamp matters at the end: 364
  // days would give week 53 and is brought back to 52.
  return std::clamp(static_cast<std::int32_t>((jour - debutAnnee) / 7) + 1, 1, 52);
}

TQuinzainesImp QuinzainesDeBase(TNetBase* base) {
  const TGrilleSemaine g = GrilleDeBase(base);
  TQuinzainesImp q;
  q.SemainesA = g.DomainesFrequences[1];
  q.SemainesB = g.DomainesFrequences[2];
  const TypeInfosBase* infos =
      base != nullptr && base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
  // Without a context or the base's settings, the colours keep the defaults of TQuinzainesImp.
  if (infos != nullptr) {
    q.CouleurA = static_cast<std::uint32_t>(CouleurFrequence(*infos, 2, 1));
    q.CouleurB = static_cast<std::uint32_t>(CouleurFrequence(*infos, 2, 2));
  }
  return q;
}

std::uint32_t CouleurSemaineInerteChoix(const TQuinzainesImp& quinzaines, const TypeDomaineHebdomadaire& selectionnables,
                                        std::int32_t semaine) {
  if (!selectionnables.Contient(semaine)) return 0xC0C0C0;
  return Eclaircir(true, static_cast<TColor>(CouleurSemaine(quinzaines, semaine)));
}

std::string TitreColonneClasseLibre(TNetBase* base, std::uint32_t jour, std::int32_t semaine) {
  const TGrilleSemaine g = GrilleDeBase(base);
  // The week counts from 1 and the day from 0: day 2 of week 3 is DebutAnnee + 16.
  const double date = g.DebutAnnee + 7.0 * (semaine - 1) + jour;
  if (EstJourFerie(base, date)) return TraduireOuCle("FicAffClasseLibreFerie");
  const std::string nom =
      base != nullptr && base->Contexte() != nullptr ? TJoursOuvres::NomJour(*base->Contexte(), jour, false) : "";
  return nom + " " + platform::FormaterDate("dd/mm", date);
}

bool SelectionDansPlage(const TPlagePermanence& plage,
                        const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection) {
  // The empty case needs its own test, as all_of is true for an empty selection.
  return !selection.empty() && std::all_of(selection.begin(), selection.end(), [&plage](const auto& e) {
           return plage.ContientRessource(e.first, e.second);
         });
}

int GaucheListeClassesPlage(const TRect& cellule, const TRect& fenetre, int gaucheEcran) {
  constexpr int ecart = 20;
  // The comparisons are strict, so a window that merely touches the cell's edge does not cover it
  // and stays in place.
  const bool couvre = fenetre.Left < cellule.Right && cellule.Left < fenetre.Right && fenetre.Top < cellule.Bottom &&
                      cellule.Top < fenetre.Bottom;
  if (!couvre) return fenetre.Left;
  // For a window 150 wide and a screen edge at 0, a cell starting at 300 gives 130. A cell from
  // 100 to 200 would give -70, so the window goes to 220 instead.
  const int gauche = cellule.Left - ecart - fenetre.Largeur();
  return gauche >= gaucheEcran ? gauche : cellule.Right + ecart;
}

std::string TexteEnteteClasseLibre(TPlagePermanence& plage) {
  return std::to_string(plage.NombreClasses()) + " (" + plage.TexteEffectif() + ")";
}

namespace {

std::string clNom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (genre == GenreClasse) return TAccesClasses::GetNom(base, numero);
  if (genre == GenrePartieDeClasse) return TAccesPartiesDeClasse::GetNomFormate(base, numero, 0);
  return {};
}

}  // namespace

std::vector<std::string> LignesClasseLibre(TNetBase* base, TPlagePermanence& plage, bool avecNoms, std::size_t lignes,
                                           bool& suite) {
  suite = false;
  std::vector<std::string> r{TexteEnteteClasseLibre(plage)};
  if (!avecNoms) return r;
  // The extra one is the heading, which also counts in the lines allowed. With 5 resources and 4
  // lines, the result is the heading and 3 names, and suite is true. A height of 0 still gives the
  // heading.
  const std::size_t voulues = plage.NombreRessources() + 1;
  const std::size_t n = std::min(std::max<std::size_t>(lignes, 1), voulues);
  // The cursor starts before the first resource, and RessourceSuivante advances it through the
  // reference.
  std::int32_t indice = -1;
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  while (r.size() < n && plage.RessourceSuivante(indice, genre, numero)) r.push_back(clNom(base, genre, numero));
  suite = n < voulues;
  return r;
}

void TListeClassesPlage::Remplir(TNetBase* base, TPlagePermanence* plage) {
  Base = base;
  // Marks belong to one range, so they go when another is given and survive a rebuild of the same
  // one. The test must come before Plage is replaced.
  if (plage != Plage) Marques.clear();
  Plage = plage;
  Rangees.clear();
  if (plage == nullptr) return;
  std::vector<std::uint32_t> classes = plage->ListeClasses();
  std::sort(classes.begin(), classes.end());
  // unique removes only neighbouring duplicates, hence the sort just before.
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  const bool avecParties = plage->NombreRessourcesGenre(GenrePartieDeClasse) > 0;
  for (const std::uint32_t c : classes) {
    TLigneClassesPlage l;
    const bool entiere = plage->ContientRessource(GenreClasse, c);
    l.Genre = entiere ? 2 : 1;
    l.Numero = c;
    l.Libelle = TAccesClasses::GetNom(base, c);
    bool reduit = false;
    const std::uint32_t effectif = plage->EffectifClasse(c, reduit);
    // "<=" marks a headcount that is only an upper limit, for a class counted through its parts or
    // a reduced one; a count of 0 is shown bare.
    l.Effectif = ((!entiere || reduit) && effectif != 0 ? "<=" : "") + std::to_string(effectif);
    Rangees.push_back(l);
    const bool marque = std::find(Marques.begin(), Marques.end(), c) != Marques.end();
    // A mark reverses the general mode for its class: with Deploye false a marked class shows its
    // parts, with Deploye true it hides them. Changing Deploye alone does not touch the rows until
    // the next Remplir.
    if (!entiere && avecParties && (Deploye || !Marques.empty()) && marque != Deploye) {
      std::int32_t indice = -1;
      std::uint8_t genre = 0;
      std::uint32_t numero = 0;
      while (plage->RessourceSuivante(indice, genre, numero)) {
        // The walk covers the whole range for each class, so parts of other classes are passed
        // over here.
        if (genre != GenrePartieDeClasse || TAccesPartiesDeClasse::GetClasse(base, numero) != c) continue;
        TLigneClassesPlage p;
        p.Genre = 3, p.Numero = numero;
        p.Libelle = clNom(base, genre, numero);
        p.Effectif = std::to_string(TAccesPartiesDeClasse::GetEffectif(base, numero)) +
                     (plage->EstIncertaine(numero) ? "?" : "");
        Rangees.push_back(p);
      }
    }
  }
}

void TListeClassesPlage::Basculer(std::size_t rang) {
  // Whole classes and parts cannot be toggled, nor can a row past the end.
  if (rang >= Rangees.size() || Rangees[rang].Genre != 1) return;
  const std::uint32_t c = Rangees[rang].Numero;
  const auto it = std::find(Marques.begin(), Marques.end(), c);
  if (it == Marques.end())
    Marques.push_back(c);
  else
    Marques.erase(it);
  Remplir(Base, Plage);
}

void TListeClassesPlage::EffacerMarques() {
  Marques.clear();
  Remplir(Base, Plage);
}

}  // namespace brevanor
