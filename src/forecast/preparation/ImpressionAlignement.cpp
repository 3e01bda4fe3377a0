/*
 * Turns the alignment grid into contents, then into an ordered list of printable lines, without
 * drawing anything. DonneesImpressionAlignement reads services, names and colours from the base;
 * MettreEnPageAlignement works on that result alone and measures texts through the page's
 * callback. A content that does not fit goes to the run's TRenvois, whose number stands in the
 * sub-cell and whose list is laid out after the table. Pages are not objects: a page starts at
 * each index that is a multiple of LignesParPage, so blank lines are added to reach one.
 */
#include "forecast/preparation/ImpressionAlignement.h"

#include <algorithm>

#include "core/objects/Duree.h"
#include "forecast/preparation/AlignementsPreparation.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"

namespace brevanor {

std::vector<std::string> TContenuSousCase::Lignes() const {
  std::vector<std::string> lignes;
  if (!Heures.empty()) lignes.push_back(Heures);
  lignes.insert(lignes.end(), Noms.begin(), Noms.end());
  if (lignes.empty()) lignes.emplace_back();
  return lignes;
}

// Hours "2h00", names A and B and both marks give "2h00 A, B (R) (D)"; a reduced mark alone gives
// "(R)" without a leading blank.
std::string TContenuSousCase::TexteRenvoi() const {
  std::string t;
  if (!Heures.empty()) t = Heures + " ";
  for (std::size_t i = 0; i < Noms.size(); ++i) t += (i == 0 ? "" : ", ") + Noms[i];
  if ((Marques & MarqueReduitAlignement) != 0) t += (t.empty() ? "" : " ") + std::string("(R)");
  if ((Marques & MarqueDedoubleAlignement) != 0) t += (t.empty() ? "" : " ") + std::string("(D)");
  return t;
}

// Equality covers every field, so the same hours and names with another colour or other marks take
// a new number. Contents are only appended, which keeps the numbers already placed in lines valid,
// and counting from 1 leaves 0 free to mean no footnote.
std::uint32_t TRenvois::Numero(const TContenuSousCase& contenu) {
  const auto i = std::find(Liste.begin(), Liste.end(), contenu);
  if (i != Liste.end()) return static_cast<std::uint32_t>(i - Liste.begin()) + 1;
  Liste.push_back(contenu);
  return static_cast<std::uint32_t>(Liste.size());
}

TDonneesImpAlignement DonneesImpressionAlignement(TNetBase* base, const TGrilleAlignement& grille,
                                                  const TOptionsImpAlignement& options, std::string titre) {
  TDonneesImpAlignement d;
  d.Titre = std::move(titre);
  for (const std::uint32_t c : grille.Classes) d.Classes.push_back(TAccesClasses::GetNom(base, c));
  for (const TLigneGrilleAlignement& ligne : grille.Lignes) {
    TMatiereImpAlignement& m = d.Matieres.emplace_back();
    m.Libelle = TMatiere::LibelleDe(base, ligne.Matiere);
    double total = 0;
    for (std::size_t c = 0; c < ligne.Cellules.size(); ++c) {
      // Added even for a class without service, so that index c stays the class's index in
      // d.Classes.
      std::vector<TContenuSousCase>& cellule = m.Classes.emplace_back();
      for (std::size_t b = 0; b < ligne.Cellules[c].size(); ++b) {
        TypeServicePrevisionnel s;
        (void)LireServicePrevisionnel(base, ligne.Cellules[c][b], s);
        // Summed from the unformatted durations and formatted once after the last class. A service
        // counts once for each cell that lists it.
        total += DureeTotaleService(s);
        TContenuSousCase& contenu = cellule.emplace_back();
        if (options.AvecVolumeHoraire) TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(DureeTotaleService(s)), contenu.Heures);
        if (options.AvecNomProfesseur)
          if (const auto p = grille.Professeurs.find(ligne.Cellules[c][b]); p != grille.Professeurs.end())
            for (const std::uint32_t prof : p->second) contenu.Noms.push_back(TAccesProfesseurs::GetNom(base, prof));
        if (options.AvecHeuresEffReduit && TDuree::Superieur(TDuree(s.DureeReduite), 0.0))
          contenu.Marques |= MarqueReduitAlignement;
        if (options.AvecHeuresEffDedoublement && TDuree::Superieur(TDuree(s.DureeDedoublee), 0.0))
          contenu.Marques |= MarqueDedoubleAlignement;
        const std::uint32_t couleur = ligne.Couleurs[c][b];
        contenu.Couleur = couleur == CouleurAucuneAlignementPrevisionnel ? 0xFFFFFF : couleur;
      }
    }
    if (options.AvecVolumeHoraire) TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(total), m.Total);
  }
  return d;
}

// Fills each line with as many words as fit. With a measure that counts characters and a width of
// 5, "ab cd ef" gives "ab cd" then "ef". A word wider than the width is not cut and gets a line of
// its own; an empty text gives one empty line.
std::vector<std::string> CouperEnLignes(std::string_view texte, std::int32_t largeur,
                                        const std::function<std::int32_t(std::string_view)>& mesure) {
  std::vector<std::string> lignes;
  std::string courante;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find(' ', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view mot = texte.substr(debut, fin - debut);
    const std::string essai = courante.empty() ? std::string(mot) : courante + " " + std::string(mot);
    if (!courante.empty() && mesure(essai) > largeur) {
      lignes.push_back(courante);
      courante = std::string(mot);
    } else {
      courante = essai;
    }
    debut = fin + 1;
  }
  if (!courante.empty() || lignes.empty()) lignes.push_back(courante);
  return lignes;
}

TImpressionAlignement MettreEnPageAlignement(const TDonneesImpAlignement& d, const TOptionsImpAlignement& options,
                                             const TMiseEnPageAlignement& page) {
  TImpressionAlignement r;
  const std::int32_t L = std::max(1, page.LignesParPage);
  const std::size_t nClasses = d.Classes.size();
  r.LargeurPremiereColonne = page.LargeurImprimable / (options.AvecVolumeHoraire ? 4 : 5);
  r.LargeurTotal = options.AvecVolumeHoraire && page.Largeur ? page.Largeur("i999h99i") : 0;
  // At least 1 even without classes, because the class width is divided by it. A printable width
  // of 2000 with hours gives a first column of 500, and five classes then get (2000 - 500) / 5 =
  // 300 each.
  r.ClassesParPage = std::max<std::size_t>(
      1, std::min<std::size_t>(nClasses, static_cast<std::size_t>(std::clamp(options.NombreMaxClassesParPage, 1, 10))));
  r.LargeurClasse = (page.LargeurImprimable - r.LargeurPremiereColonne) / static_cast<std::int32_t>(r.ClassesParPage);
  r.Marge = page.HauteurLigne / 12;
  std::vector<TLigneImpAlignement>& lignes = r.Lignes;
  const auto n = [&]() { return static_cast<std::int32_t>(lignes.size()); };
  const auto blancsJusquAFinDePage = [&]() {
    while (n() % L != 0) lignes.emplace_back();
  };
  for (std::size_t premiere = 0; premiere < nClasses; premiere += r.ClassesParPage) {
    const std::size_t derniere = std::min(nClasses, premiere + r.ClassesParPage);
    // The total covers the classes of every slice, so only the first slice shows it.
    const bool premiereTranche = premiere == 0;
    const auto entete = [&]() {
      TLigneImpAlignement& e = lignes.emplace_back();
      e.Genre = LigneAlignementEnTete;
      e.AvecTotal = premiereTranche && options.AvecVolumeHoraire;
      e.PremiereClasse = premiere;
      e.Classes.resize(derniere - premiere);
    };
    for (const TMatiereImpAlignement& m : d.Matieres) {
      // The sub-cells of each class of the slice, and the subject's height.
      std::vector<std::vector<std::pair<const TContenuSousCase*, std::uint32_t>>> cases(derniere - premiere);
      std::int32_t k = 1;
      for (std::size_t c = premiere; c < derniere; ++c) {
        static const std::vector<TContenuSousCase> aucun;
        const std::vector<TContenuSousCase>& services = c < m.Classes.size() ? m.Classes[c] : aucun;
        const std::int32_t nb = static_cast<std::int32_t>(services.size());
        // With a class width of 300 and a margin of 2, two services leave 300 / 2 - 2 * 2 * 2 =
        // 142 for each text.
        const std::int32_t disponible = nb == 0 ? 0 : r.LargeurClasse / nb - 2 * r.Marge * nb;
        for (const TContenuSousCase& contenu : services) {
          const std::vector<std::string> textes = contenu.Lignes();
          // The first line of a marked content is measured with an extra "X" to keep room for the
          // marks. Without a measuring callback everything fits.
          bool tient = true;
          for (std::size_t i = 0; i < textes.size() && tient && page.Largeur; ++i)
            tient = page.Largeur(i == 0 && contenu.Marques != 0 ? textes[i] + "X" : textes[i]) <= disponible;
          const std::uint32_t renvoi = tient ? 0 : r.Renvois.Numero(contenu);
          // A footnoted content does not raise the subject's height, since its own lines are not
          // shown in the table.
          if (renvoi == 0) k = std::max(k, static_cast<std::int32_t>(textes.size()));
          cases[c - premiere].emplace_back(&contenu, renvoi);
        }
      }
      bool nouvellePage = false;
      if (n() % L == 0) {
        entete();
        nouvellePage = true;
      }
      if (!nouvellePage) {
        bool atteint = false;
        for (std::int32_t i = 1; i <= k && !atteint; ++i) atteint = (n() + i) % L == 0;
        if (atteint) {
          blancsJusquAFinDePage();
          entete();
        }
      }
      for (std::int32_t i = 0; i < k; ++i) {
        TLigneImpAlignement& l = lignes.emplace_back();
        l.Genre = LigneAlignementMatiere;
        l.Texte = m.Libelle;
        l.Total = m.Total;
        l.AvecTotal = premiereTranche && options.AvecVolumeHoraire;
        l.NombreLignes = k;
        l.Rang = i;
        l.PremiereClasse = premiere;
        // Each line of the subject repeats the sub-cells' colour, marks and footnote number; only
        // the text changes, and it stays empty past the content's last line.
        for (const auto& sousCases : cases) {
          std::vector<TSousCaseImpAlignement>& cellule = l.Classes.emplace_back();
          if (sousCases.empty()) cellule.emplace_back();
          for (const auto& [contenu, renvoi] : sousCases) {
            TSousCaseImpAlignement& s = cellule.emplace_back();
            s.Vide = false;
            s.Couleur = contenu->Couleur;
            s.Marques = contenu->Marques;
            s.Renvoi = renvoi;
            if (renvoi == 0) {
              const std::vector<std::string> textes = contenu->Lignes();
              if (static_cast<std::size_t>(i) < textes.size()) s.Texte = textes[static_cast<std::size_t>(i)];
            }
          }
        }
      }
    }
    // The last slice is not filled up, so the footnotes can follow it on the same page when it is
    // the only one.
    if (derniere < nClasses) blancsJusquAFinDePage();
  }
  if (!r.Renvois.Contenus().empty()) {
    if (n() % L != 0) {
      // After several slices the footnotes start on a new page; after a single one a blank line
      // separates them from the table.
      if (nClasses > r.ClassesParPage)
        blancsJusquAFinDePage();
      else
        lignes.emplace_back();
    }
    const std::int32_t largeur = page.LargeurImprimable - page.HauteurLigne;
    for (std::size_t i = 0; i < r.Renvois.Contenus().size(); ++i) {
      const TContenuSousCase& contenu = r.Renvois.Contenus()[i];
      const std::string texte = "(" + std::to_string(i + 1) + ")  " + contenu.TexteRenvoi();
      const std::vector<std::string> morceaux =
          page.Largeur ? CouperEnLignes(texte, largeur, page.Largeur) : std::vector<std::string>{texte};
      for (std::size_t j = 0; j < morceaux.size(); ++j) {
        TLigneImpAlignement& l = lignes.emplace_back();
        l.Genre = LigneAlignementRenvoi;
        l.Texte = morceaux[j];
        l.Couleur = contenu.Couleur;
        l.AvecCouleur = j == 0;
      }
    }
  }
  return r;
}

}  // namespace brevanor
