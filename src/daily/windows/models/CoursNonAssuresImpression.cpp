// The list of courses not held as its print reads it.
#include "daily/windows/models/CoursNonAssuresImpression.h"

#include <algorithm>
#include <cmath>

namespace brevanor {

namespace {

// A duration is a fraction of a day: 0.0625 gives 90 minutes. Rounding keeps a product just below
// a whole minute from losing one.
std::int32_t cniMinutes(TDuree d) { return static_cast<std::int32_t>(std::lround(d.Valeur() * 24 * 60)); }

// The detail lines of the print's rows: row i's substitutes on its week.
class TDetailCoursNonAssuresImpression : public IDetailCoursNonAssures {
 public:
  TDetailCoursNonAssuresImpression(TNetBase* base, std::uint8_t formatProfesseur, std::uint8_t formatPartie,
                                   std::vector<std::pair<std::vector<std::uint32_t>, std::int32_t>> substituts)
      : Detail(base), Substituts(std::move(substituts)) {
    Detail.SetFormatNomProfesseur(formatProfesseur);
    Detail.SetFormatNomPartie(formatPartie);
  }
  // The courses and resource passed in are ignored: the substitutes recorded for the row are used
  // instead, with their week. The row's index is also its key in Detail, so NombreLignes and Ligne
  // must be asked with the same number.
  void AjouterCours(std::int32_t ligne, const std::vector<std::uint32_t>&,
                    std::pair<std::uint8_t, std::uint32_t>) override {
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= Substituts.size()) return;
    const auto& [cours, semaine] = Substituts[static_cast<std::size_t>(ligne)];
    Detail.AjouterCours(1, static_cast<std::uint32_t>(ligne), cours, semaine);
  }
  std::int32_t NombreLignes(std::int32_t ligne) const override {
    return static_cast<std::int32_t>(Detail.NombreLignes(static_cast<std::uint32_t>(ligne)));
  }
  TLigneDetailCours Ligne(std::int32_t ligne, std::int32_t k) const override {
    TypeLigneDetailCoursNonAssures l;
    TLigneDetailCours r;
    // Detail lines count from 1. The test comes before the conversion to unsigned, which would
    // turn a negative k into a huge number. A line that cannot be read comes back blank.
    if (k < 1 || !Detail.LireLigne(static_cast<std::uint32_t>(ligne), static_cast<std::uint32_t>(k), l)) return r;
    r.Place = Detail.TexteDateDetail(l);
    r.Duree = Detail.TexteDureeDetail(l);
    r.Matiere = Detail.TexteMatiereComplet(l);
    r.Professeurs = Detail.TexteProfesseursComplet(l);
    r.Classes = Detail.TexteClassesComplet(l);
    r.Salles = Detail.TexteSallesComplet(l);
    return r;
  }

 private:
  TInfosAffichageDetailCoursNonAssures Detail;
  std::vector<std::pair<std::vector<std::uint32_t>, std::int32_t>> Substituts;
};

}  // namespace

// Works on the caller's object without owning it, so that object must outlive this one, and
// DefinirReglages and CalculerLignes change it directly.
TCoursNonAssuresPourImpression::TCoursNonAssuresPourImpression(TInfosAffichageCoursNonAssures& infos) : Infos(&infos) {}

// Owns its data through Propre, which has to be initialised before Infos takes its pointer.
TCoursNonAssuresPourImpression::TCoursNonAssuresPourImpression(TNetBase* base)
    : Propre(std::make_unique<TInfosAffichageCoursNonAssures>(base)), Infos(Propre.get()) {}

// The new model shares only the base: it has its own data and receives none of this one's settings
// or rows.
std::unique_ptr<IInfosAffichageCoursNonAssures> TCoursNonAssuresPourImpression::NouveauModele() const {
  return std::make_unique<TCoursNonAssuresPourImpression>(Infos->Base());
}

TReglagesCoursNonAssures TCoursNonAssuresPourImpression::Reglages() const {
  TReglagesCoursNonAssures r;
  r.Genre = Infos->Mode;
  r.FiltreCause = Infos->Statuts;
  r.GenresIssues = Infos->GenresIssues;
  r.FormatProfesseur = Infos->FormatNomProfesseur;
  r.FormatParties = Infos->FormatNomPartie;
  r.PremiereDate = Infos->DateDebut;
  r.DerniereDate = Infos->DateFin;
  return r;
}

// The reverse of Reglages, except that any nonzero Genre becomes mode 1. It only stores the
// values; rows already built stay as they are until CalculerLignes.
void TCoursNonAssuresPourImpression::DefinirReglages(const TReglagesCoursNonAssures& r) {
  Infos->Mode = r.Genre == 0 ? 0 : 1;
  Infos->Statuts = static_cast<std::uint8_t>(r.FiltreCause);
  Infos->GenresIssues = r.GenresIssues;
  Infos->FormatNomProfesseur = r.FormatProfesseur;
  Infos->FormatNomPartie = r.FormatParties;
  Infos->DateDebut = r.PremiereDate;
  Infos->DateFin = r.DerniereDate;
}

void TCoursNonAssuresPourImpression::DefinirProfondeur(std::int32_t profondeur) {
  // Clamped before the narrowing, so -1 becomes 0 rather than 255, and 7 becomes 3.
  Infos->Niveau = static_cast<std::uint8_t>(std::clamp(profondeur, 0, 3));
}

void TCoursNonAssuresPourImpression::ViderLignes() {
  LignesImp.clear();
  Substituts.clear();
  // Marks the empty list as the finished result; otherwise the next call to Lignes would fill it
  // again from the table.
  Construites = true;
}

void TCoursNonAssuresPourImpression::CalculerLignes() {
  // The level is saved and put back around Recalculer, so that AppliquerNiveau works with the
  // depth asked for whatever the recalculation leaves there. Convertir comes last because it
  // copies the visible and expanded flags.
  const std::uint8_t niveau = Infos->Niveau;
  Infos->Recalculer(false);
  Infos->Niveau = niveau;
  Infos->AppliquerNiveau();
  Convertir();
  Construites = true;
}

// Copies the table's articles into print rows, in the order of the key index, whose positions
// start at 1. LignesImp and Substituts grow together: a missing article is skipped in both, so one
// index serves for a row and its substitutes.
void TCoursNonAssuresPourImpression::Convertir() {
  LignesImp.clear();
  Substituts.clear();
  TNetBase* base = Infos->Base();
  const auto& cle = *Infos->Table().IndexCle;
  for (std::uint32_t k = 1; k <= cle.Nombre(); ++k) {
    const TypeAffichageCoursNonAssure* l = Infos->Table().Article(cle.NumeroALaPosition(k));
    if (l == nullptr) continue;
    TLigneCoursNonAssure r;
    r.Visible = l->Visible;
    r.Deploye = l->Deplie;
    r.Genre = l->Niveau;
    // The separator keeps neighbouring fields apart: without it "ab" then "c" and "a" then "bc"
    // would give the same key.
    r.Cle = std::to_string(l->Niveau) + '\x1f' + l->Titre + '\x1f' + l->Partition + '\x1f' + l->Nom + '\x1f' +
            l->Matiere + '\x1f' + l->Ressources + '\x1f' + std::to_string(l->Date) + '\x1f' + std::to_string(l->Cours);
    r.Libelle = l->Niveau == 0 ? l->Titre : TexteArborescenceCoursNonAssure(*l);
    r.Matiere = l->Matiere;
    r.AutresRessources = l->Ressources;
    r.Salles = l->Salles;
    r.Place = TexteDateCoursNonAssure(base, *l);
    r.Minutes = cniMinutes(l->Duree);
    r.MinutesPonderees = cniMinutes(l->DureePonderee);
    r.Cours = l->Cours;
    r.Ressource = {l->Genre, l->Ressource};
    // One entry per distinct reason, gathering the resources of all the causes that share it.
    // Causes with reasons 4, 7 and 4 give two entries, the one for 4 with two names; its status is
    // that of the last matching cause.
    for (const std::int32_t m : MotifsDistinctsCoursNonAssure(*l)) {
      TMotifCoursNonAssure motif;
      for (std::int32_t i = 0; i < l->Causes.Nombre(); ++i)
        if (l->Causes[i].Motif == m) {
          motif.Statut = l->Causes[i].Statut(base);
          motif.Ressources.push_back(l->Causes[i].NomRessource(base, l->FormatNomProfesseur, l->FormatNomPartie));
        }
      motif.Nom = LibelleMotifCoursNonAssure(base, *l, m);
      motif.Couleur = static_cast<TColor>(CouleurMotifCoursNonAssure(base, *l, m));
      r.Motifs.push_back(motif);
    }
    r.Statuts = StatutsDistinctsCoursNonAssure(base, *l);
    r.NombreDonneLieu = l->Substituts.Nombre();
    r.TexteDonneLieu = TexteIssuesCoursNonAssure(*l);
    LignesImp.push_back(std::move(r));
    // The week is kept with the substitutes because the detail lines need both.
    Substituts.emplace_back(l->Substituts.VersTableauDynamique(), SemaineCoursNonAssure(base, *l));
  }
}

std::vector<TLigneCoursNonAssure>& TCoursNonAssuresPourImpression::Lignes() {
  // While Construites is false, each call converts the table again, so the rows follow its current
  // content and references to rows from an earlier call no longer hold.
  if (!Construites) Convertir();
  return LignesImp;
}

const std::vector<TLigneCoursNonAssure>& TCoursNonAssuresPourImpression::Lignes() const {
  // Uses the same filling as the other overload, so even a read through a const object can rebuild
  // the rows.
  return const_cast<TCoursNonAssuresPourImpression*>(this)->Lignes();
}

std::unique_ptr<IDetailCoursNonAssures> TCoursNonAssuresPourImpression::CreerDetailCours() const {
  // The detail object gets its own copy of Substituts, so a later ViderLignes does not affect it.
  // The rows must have been built first, or it has no substitutes to show.
  return std::make_unique<TDetailCoursNonAssuresImpression>(Infos->Base(), Infos->FormatNomProfesseur,
                                                            Infos->FormatNomPartie, Substituts);
}

}  // namespace brevanor
