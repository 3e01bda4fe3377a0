#include "ui/parameters/models/StatutMotifAbsence.h"

#include "core/objects/Traduction.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource smaTextes[] = {
    {"Type_StatutMotif_smAucun", "Aucun"},
    {"Type_StatutMotif_smAdministratif", "Administratif"},
    {"Type_StatutMotif_smPersonnel", "Personnel"},
    {"Type_StatutMotif_smAccompagnateur", "Accompagnateur"},
    {"Type_StatutMotif_smClasse", "Classe"},
};
constexpr const char* smaImages[] = {"", "AbsProfMotifAdministratif", "AbsProfMotifPersonnel", "AbsProfAccompagnement",
                                     "AbsClasse"};

TSaisieStatutMotifAbsence::TLigneAffichage smaLigne(Type_StatutMotif v) {
  return {TexteStatutMotif(v), v, false, true};
}

bool smaEstAbsenceDuProfesseur(Type_StatutMotif s) { return s == smAdministratif || s == smPersonnel; }

}  // namespace

std::string TexteStatutMotif(Type_StatutMotif statut) {
  return statut <= smClasse ? TexteRessource(smaTextes[statut]) : std::string();
}

std::string ImageStatutMotif(Type_StatutMotif statut) {
  return statut <= smClasse ? smaImages[statut] : std::string();
}

void TSaisieStatutMotifAbsence::Initialiser(Type_StatutMotif statutProfesseur, Type_StatutMotif statutClasse) {
  ListeProfs = {smaLigne(smAucun), smaLigne(smAdministratif), smaLigne(smPersonnel), smaLigne(smAccompagnateur)};
  ListeClasses = {smaLigne(smAucun), smaLigne(smClasse)};
  Cocher(ListeProfs, statutProfesseur);
  Cocher(ListeClasses, statutClasse);
}

void TSaisieStatutMotifAbsence::Cocher(std::vector<TLigneAffichage>& liste, Type_StatutMotif valeur) {
  bool trouve = false;
  for (TLigneAffichage& l : liste) trouve |= (l.Coche = l.Valeur == valeur);
  // A status the list does not hold reads as none.
  if (!trouve && !liste.empty()) liste.front().Coche = true;
}

Type_StatutMotif TSaisieStatutMotifAbsence::Cochee(const std::vector<TLigneAffichage>& liste) {
  for (const TLigneAffichage& l : liste)
    if (l.Coche) return l.Valeur;
  return smAucun;
}

bool TSaisieStatutMotifAbsence::Cliquer(std::vector<TLigneAffichage>& liste, std::size_t ligne) {
  if (ligne >= liste.size()) return false;
  if (liste[ligne].Coche) {
    if (liste[ligne].Valeur == smAucun) return false;
    Cocher(liste, smAucun);
    return true;
  }
  Cocher(liste, liste[ligne].Valeur);
  return true;
}

bool TSaisieStatutMotifAbsence::CliquerProfesseur(std::size_t ligne) {
  if (!Cliquer(ListeProfs, ligne)) return false;
  if (smaEstAbsenceDuProfesseur(StatutProfesseur())) Cocher(ListeClasses, smAucun);
  return true;
}

bool TSaisieStatutMotifAbsence::CliquerClasse(std::size_t ligne) {
  if (!Cliquer(ListeClasses, ligne)) return false;
  if (StatutClasse() == smClasse && smaEstAbsenceDuProfesseur(StatutProfesseur())) Cocher(ListeProfs, smAucun);
  return true;
}

bool SaisirStatutMotifAbsence(TNetBase* base, std::uint32_t motif, bool avecClasses,
                              const TDialogueStatutMotif& dialogue, bool consultation) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  IMotifsAbsence* motifs = MotifsAbsence(*base->Contexte(), base->GetNumero());
  if (motifs == nullptr || !motifs->Existe(motif)) return false;
  const Type_StatutMotif prof = motifs->Statut(motif, GenreMotifProfesseur);
  const Type_StatutMotif classe = motifs->Statut(motif, GenreMotifClasse);
  TSaisieStatutMotifAbsence modele;
  modele.Initialiser(prof, classe);
  if (consultation)
    for (auto* liste : {&modele.ListeProfs, &modele.ListeClasses})
      for (auto& l : *liste) l.Actif = false;
  if (!dialogue || !dialogue(modele, avecClasses)) return false;
  if (consultation) return false;
  const Type_StatutMotif nouveauProf = modele.StatutProfesseur(), nouvelleClasse = modele.StatutClasse();
  if (nouveauProf == prof && nouvelleClasse == classe) return true;
  return EssayerDansTransaction(base, [&] {
    if (nouveauProf != prof && !motifs->ModifierStatut(motif, GenreMotifProfesseur, nouveauProf)) return false;
    if (nouvelleClasse != classe && !motifs->ModifierStatut(motif, GenreMotifClasse, nouvelleClasse)) return false;
    return true;
  });
}

}  // namespace brevanor

namespace brevanor {

std::vector<TElementMotifAbsence> MotifsDuMasque(const IMotifsAbsence* motifs, std::uint32_t masque) {
  std::vector<TElementMotifAbsence> elements;
  if (motifs == nullptr) return elements;
  for (std::uint32_t motif : motifs->MotifsParLibelle()) {
    bool concerne = false;
    for (std::uint8_t genre = 0; genre < 32 && !concerne; ++genre)
      concerne = (masque & MasqueGenreMotif(genre)) != 0 && motifs->ConcerneGenre(motif, genre);
    if (concerne) elements.push_back({motif, motifs->Libelle(motif)});
  }
  return elements;
}

TDessinMotifAbsence DessinMotifAbsence(const IMotifsAbsence& motifs, std::uint32_t motif, std::uint32_t masque,
                                       int gauche, int haut, int droite, int bas) {
  constexpr int marge = 2, ecartTexte = 4, largeurImage = 20;
  TDessinMotifAbsence d;
  d.Couleur = {gauche + marge, haut + marge, gauche + (droite - gauche) / 10 - marge, bas - marge};
  d.Texte = {d.Couleur.Droite + ecartTexte, haut, droite - largeurImage, bas};
  d.Image = {droite - largeurImage, haut, droite, bas};
  if ((masque & MasqueGenreMotif(GenreMotifProfesseur)) != 0)
    d.NomImage = ImageStatutMotif(motifs.Statut(motif, GenreMotifProfesseur));
  else if ((masque & MasqueGenreMotif(GenreMotifClasse)) != 0 && motifs.Statut(motif, GenreMotifClasse) == smClasse)
    d.NomImage = ImageStatutMotif(smClasse);
  return d;
}

}  // namespace brevanor
