/*
 * Builds the contents of a student's parts and groups window as plain data and holds the rules
 * around it: the part a row stands for, the removal from a part, the widths and the layout.
 * CalculerPartiesGroupesEleve reads the student, the class, the parts and then the groups, and
 * returns early when there is no student or no class. The functions share no state, so the
 * contents must be computed again to show a removal.
 */
#include "ui/sheets/students/models/PartiesGroupesEleve.h"

#include <algorithm>
#include <tuple>

#include "core/objects/Classe.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

namespace {

constexpr std::uint32_t pgeCouleurDefaut = 0xFFFF80;
constexpr int pgeEcart = 6;

}  // namespace

TPartiesGroupesEleve CalculerPartiesGroupesEleve(TNetBase* base, std::uint32_t eleve, std::int32_t formatPartie) {
  TPartiesGroupesEleve r;
  TypeEleve e;
  // The tests run left to right, so the base is read only once the pointer and the number are
  // known to be non-zero. The early returns rely on the defaults of the result: lists hidden and
  // empty.
  if (base == nullptr || eleve == 0 || !TEleve::LireArticle(base, eleve, e)) {
    r.Titre = "FicAffLstPartiesSelectionnerEleve";
    r.TitreEstCle = true;
    return r;
  }
  r.Titre = NomPrenomAbrege(LireTexteCourt(&e.Nom), LireTexteCourt(&e.Prenom));
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  if (classe == 0) {
    r.CleCommentaire = "FicAffLstPartiesEleveDansAucuneClasse";
    return r;
  }
  r.AvecListes = true;
  const std::vector<std::uint32_t> parties = TRelationRessourceEleve::PartiesDEleve(base, eleve);
  // The class decides whether the parts rows are built. The groups below still go through the
  // student's own parts in either case.
  r.ClasseAvecParties = TAccesPartiesDeClasse::NombrePartiesDeClasse(base, classe) > 0;
  if (r.ClasseAvecParties) {
    for (const std::uint32_t partie : parties) {
      const std::uint32_t partition = TAccesPartiesDeClasse::GetPartition(base, partie);
      TypePartition p;
      const bool lue = TPartition::LireArticle(base, partition, p);
      const bool defaut = lue && p.CouleurParties == pgeCouleurDefaut;
      // Parts may arrive with their partitions interleaved, so the rows already built are searched
      // for the heading. Parts from partitions 3, 1, 3 give five rows: two headings and three
      // parts.
      const bool entete = std::any_of(r.Parties.begin(), r.Parties.end(),
                                      [&](const TLignePartieEleve& l) { return l.EstEntete && l.Numero == partition; });
      // A partition that cannot be read still gets its heading, with an empty name and no default
      // colour, so its parts are not left without one.
      if (!entete) r.Parties.push_back({true, partition, partition, lue ? LireTexteCourt(&p.Nom) : std::string(), defaut});
      r.Parties.push_back({false, partie, partition, TAccesPartiesDeClasse::GetNomFormate(base, partie, formatPartie), defaut});
    }
    // Partitions by their number (never as text: 10 after 2), the heading first, then the parts
    // by their name.
    std::stable_sort(r.Parties.begin(), r.Parties.end(), [base](const TLignePartieEleve& a, const TLignePartieEleve& b) {
      // Parts are ordered by their name in format 0, whatever format is displayed, so changing
      // formatPartie does not reorder the list. The number comes last and separates equal names.
      const auto cle = [base](const TLignePartieEleve& l) {
        return std::make_tuple(l.Partition, !l.EstEntete,
                               l.EstEntete ? std::string() : TAccesPartiesDeClasse::GetNomFormate(base, l.Numero, 0), l.Numero);
      };
      return cle(a) < cle(b);
    });
  }
  // The groups of the class, then of each part, each once, by name.
  std::vector<std::uint32_t> groupes = TAccesClasses::GetGroupes(base, classe, false, false);
  for (const std::uint32_t partie : parties)
    for (const std::uint32_t g : TAccesPartiesDeClasse::GroupesDePartie(base, partie)) groupes.push_back(g);
  // std::unique drops adjacent duplicates only, hence this sort by number first. The later sort by
  // name is stable, so groups with the same name stay in number order.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  for (const std::uint32_t g : groupes) r.Groupes.push_back({g, TAccesGroupes::GetNom(base, g)});
  std::stable_sort(r.Groupes.begin(), r.Groupes.end(),
                   [](const TLigneGroupeEleve& a, const TLigneGroupeEleve& b) { return a.Nom < b.Nom; });
  return r;
}

std::int32_t FormatPartiesEleve(std::uint8_t typeGroupe, std::uint8_t genreAffichage) {
  return (typeGroupe == 4 || typeGroupe == 5) && genreAffichage == GenrePartieDeClasse ? 0 : 2;
}

std::uint32_t PartieDeLigne(const std::vector<TLignePartieEleve>& lignes, int index) {
  // The sign is tested before the cast, since -1 would otherwise turn into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= lignes.size()) return 0;
  const TLignePartieEleve& l = lignes[static_cast<std::size_t>(index)];
  return l.EstEntete ? 0 : l.Numero;
}

bool RetirerEleveDePartie(TNetBase* base, std::uint32_t eleve, std::uint32_t partie, bool gestionParEleve,
                          std::string& refus) {
  refus.clear();
  if (base == nullptr || partie == 0) return false;
  // The removal acts on the link between the part and the student, so its number is looked up
  // first. A missing link returns false with refus empty, which tells it apart from a refusal that
  // has a text.
  const std::uint32_t lien = TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, partie, eleve);
  if (lien == 0) return false;
  TResultatParCode* r = nullptr;
  const bool ok = SupprimerRelationRessourceEleve(base, lien, gestionParEleve, true, true, &r);
  // The message is copied out before the result is released on the next line.
  if (!ok && r != nullptr) refus = r->Message();
  Liberer(r);
  return ok;
}

int LargeurNecessairePartiesEleve(int pas) {
  if (pas == 1) return 150;
  if (pas == 2) return 200;
  return pas >= 3 && pas <= 7 ? 250 : 0;
}

TDispositionPartiesEleve DisposerPartiesEleve(int largeur, int hauteur, int hauteurTitre) {
  TDispositionPartiesEleve d;
  const int h = hauteurTitre;
  // Three titles and four gaps are taken off before halving. With a height of 400 and titles of
  // 20, each list gets (400 - 60 - 24) / 2 = 158 and the second ends exactly at 400. A window too
  // low gives lists of height 0, never negative.
  const int liste = std::max(0, (hauteur - 3 * h - 4 * pgeEcart) / 2);
  d.NomEleve = {0, 0, largeur, h};
  d.TitrePartie = {0, d.NomEleve.Bottom + pgeEcart, largeur, d.NomEleve.Bottom + pgeEcart + h};
  d.ListePartie = {0, d.TitrePartie.Bottom + pgeEcart, largeur, d.TitrePartie.Bottom + pgeEcart + liste};
  d.TitreGroupe = {0, d.ListePartie.Bottom + pgeEcart, largeur, d.ListePartie.Bottom + pgeEcart + h};
  d.ListeGroupe = {0, d.TitreGroupe.Bottom + pgeEcart, largeur, d.TitreGroupe.Bottom + pgeEcart + liste};
  d.HautCommentaire = hauteur / 2;
  return d;
}

}  // namespace brevanor
