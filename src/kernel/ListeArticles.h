#pragma once
// Lists of article references: how the data kernel hands sets of articles around. A list
// is walked by a treatment, called for each live article in turn; references to articles
// that no longer exist are dropped as the walk meets them.
#include <cstdint>

#include "kernel/ReferenceArticle.h"

namespace brevanor {

class TArticle;
class TCustomTraiterArticle;

class TListeArticles : public TArrayOfReferenceArticle {
  BV_CLASSE(TListeArticles)

 public:
  // Handed to the collector at once when temporaire is set; never owns its elements.
  explicit TListeArticles(bool temporaire = true, std::int32_t parPage = 32, bool dynamique = true)
      : TArrayOfReferenceArticle(parPage, dynamique, false, temporaire) {}
  // A list of the source's references from premier on.
  static TListeArticles* CreerCopie(TListeArticles* source, bool temporaire = true);
  // Taken back from the collector first.
  ~TListeArticles() override;

  // A working copy of the article of the element, when it lives in a table (not a table of
  // working copies); nil otherwise.
  TArticle* Article(std::int32_t indice);
  // This list becomes the source's references from premier on (empty past its end).
  void CopierDepuis(TListeArticles* source, std::int32_t premier);
  // The walk, from slot premier on (a list's index of an element is its slot): the
  // treatment's answer that stopped it, or 0.
  std::uint8_t Traiter(TCustomTraiterArticle* traitement, std::int32_t premier = 0);
  void AjouterReference(std::int32_t position, TCustomTable* table);
  // Appends the reference of a usable article (a working copy: its original's).
  void AjouterArticle(TArticle* article);
  // Frees the slot of the first element equal to the reference; the slot stays free (no
  // element moves) until a walk meets it and closes it.
  void EnleverReference(std::int32_t position, TCustomTable* table);
  bool RechercherArticle(TArticle* article, std::int32_t& indice);
  // Deletes every article of the list; true when at least one was.
  bool SupprimerArticles();
};

}  // namespace brevanor
